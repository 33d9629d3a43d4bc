// Build tool: makes the data-file template "tempdb" by running the schema list on a new empty
// file, so a data file copied from it is complete and needs no upgrade.
#include "data/DataModuleFak.h"
#include "data/SchematBazy.h"
#include "platform/dialogs/Dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {
// The upgrade announces itself; nobody is there to read it at build time.
class Silent : public dialogs::Responder {
    QVariant respond(const dialogs::Request&) override { return {}; }
};
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_tempdb OUTPUT\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    Silent silent;
    dialogs::setResponder(&silent);
    try {
        QFile::remove(out);
        jet::Database::createEmpty(out);
        TDataModuleFak dm;
        dm.OtworzBaze(out);
        const bool ok = dm.WykonajSQL(QString::fromLatin1(ZapytanieSprawdzajaceSchemat), true);
        dm.ZamknijBaze();
        if (!ok) {
            std::fprintf(stderr, "make_tempdb: the schema is incomplete\n");
            QFile::remove(out);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_tempdb: %s\n", e.what());
        QFile::remove(out);
        return 1;
    }
    return 0;
}
