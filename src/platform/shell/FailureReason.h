// Why a file could not be written or read, as the user reads it: one Polish text per cause of the
// system ("na dysku zabrakło miejsca", ...). The data file's reasons use the same texts.
#pragma once

#include <QString>

class QFileDevice;

namespace shell {

// The reason for a system error number (errno); an empty text for a number without one here.
QString failureReason(int errorNumber);
// The reason of the last failure of a file device, which Qt describes with the system's error
// number in English; `fallback` when it names none of the causes above.
QString failureReason(const QFileDevice& file, const QString& fallback);

} // namespace shell
