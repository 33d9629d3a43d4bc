// The program's settings file, read and written with the semantics of the old Windows
// private-profile routines (case-blind names, quoted values, comments kept on writing).
#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace ini {

// The file read once, for many reads and writes in one pass: reads answer from what was read,
// writes change it in memory, and save() writes it back whole, with every change at once and over
// nothing another program wrote in between but what was read here. Reads and writes follow the
// rules of IniFile.
class IniDocument {
public:
    explicit IniDocument(const QString& path);
    ~IniDocument();
    IniDocument(IniDocument&&) noexcept;
    IniDocument& operator=(IniDocument&&) noexcept;

    QString readString(const QString& section, const QString& key, const QString& def) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;
    bool valueExists(const QString& section, const QString& key) const;
    bool sectionExists(const QString& section) const;
    // The value as a text read gives it, or nothing when the key is not listed.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // False for an empty name, or when the file is there but could not be read (saving would
    // replace it with a near-empty one).
    bool writeString(const QString& section, const QString& key, const QString& value);
    // Writes the file (safely: the old one stays until the new one is on disk); false when it
    // cannot be written or could not be read.
    bool save() const;

private:
    struct Text;
    QString m_path;
    std::unique_ptr<Text> m_text;
};

class IniFile {
public:
    explicit IniFile(const QString& path);
    QString path() const;

    // Reads: a missing file, section or key gives the default.
    QString readString(const QString& section, const QString& key, const QString& def) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;
    // The key is listed in the section (any value, even empty).
    bool valueExists(const QString& section, const QString& key) const;
    bool sectionExists(const QString& section) const;

    // Writes: each write reaches the file at once; false when the file cannot be written.
    // An existing key keeps its original spelling; only its value changes.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);

private:
    QString m_path;
};

} // namespace ini
