// The program's settings file, read and written with the semantics of the old Windows
// private-profile routines (case-blind names, quoted values, comments kept on writing).
#pragma once

#include <QString>

namespace ini {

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
