// Test environment: every test runs with a fresh temporary home (HOME, XDG folders, documents)
// and a scripted dialog responder that fails the test on any dialog it was not told about.
#pragma once

#include "platform/dialogs/ScriptedResponder.h"
#include "support/WypisQString.h"

#include <QString>

namespace testenv {

// The responder of the running test; queue answers on it before the code shows a dialog.
dialogs::ScriptedResponder& dialogs();
// The temporary home folder of the running test (removed after the test).
QString home();
// A path under the running test's home; parent folders are created.
QString path(const QString& relative);
// A file of tests/fixtures.
QString fixture(const QString& name);
// The folder that holds the built program and the template "tempdb".
QString binDir();
// Copies the generated template to a new file under the test's home and returns its path.
QString copyTemplate(const QString& relative = QStringLiteral("velsano.rec"));
// How long a test lets one call run before it calls it a hang. Tests bound only hangs: how fast
// something is belongs to the benchmarks (bench/), and a busy machine runs many times slower.
inline constexpr int kZawieszenieMs = 60000;
// With VELSANO_PODGLAD=<folder> set, a copy of `file` is kept there to look at (as `name`, or
// under its own name), replacing one kept before.
void keepToLookAt(const QString& file, const QString& name = {});

} // namespace testenv
