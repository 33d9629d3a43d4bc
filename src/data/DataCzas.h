// Dates as the program's files keep them: whole day numbers and day-fraction date-times
// counted from 30 December 1899 (day 0), as in the settings file and the old data files.
#pragma once

#include <QDate>
#include <QDateTime>

namespace dataczas {

inline QDate epoch() { return QDate(1899, 12, 30); }
// Its first moment in local time, worked out once: every new set record starts with it, and
// working it out asks the system's time zone (a file read) each time.
inline const QDateTime& epochStart()
{
    static const QDateTime poczatek = epoch().startOfDay();
    return poczatek;
}

// Whole day number of a date (30 December 1899 = 0).
inline int dayNumber(const QDate& d) { return int(epoch().daysTo(d)); }
inline QDate fromDayNumber(int day) { return epoch().addDays(day); }

// Day count with the time of day as the fraction.
inline double toDateTimeValue(const QDateTime& dt)
{
    if (!dt.isValid())
        return 0.0;
    return dayNumber(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

inline QDateTime fromDateTimeValue(double v)
{
    const qint64 ms = qRound64(v * 86400000.0);
    const qint64 day = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    return QDateTime(fromDayNumber(int(day)), QTime::fromMSecsSinceStartOfDay(int(ms - day * 86400000)));
}

} // namespace dataczas
