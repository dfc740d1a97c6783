#include "flow/program_start.h"

namespace kd {

StartOptions ParseStartArguments(const QString& ownFileName, const QStringList& arguments) {
    StartOptions options;
    options.BuKbn = ownFileName.mid(1, 1);
    for (const QString& argument : arguments) {
        if (argument == u"-debug") {
            options.DebugFlg = true;
        } else if (argument == u"-next") {
            options.NextFlg = true;
        } else {
            options.BuKbn = argument;
        }
    }
    return options;
}

std::optional<int> PartNumber(const QString& buKbn) {
    const QStringView digits =
        (buKbn.startsWith(u'-') || buKbn.startsWith(u'+')) ? QStringView(buKbn).mid(1) : buKbn;
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int number = buKbn.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

PartSelection SelectPart(const QString& buKbn, int partCount) {
    const std::optional<int> number = PartNumber(buKbn);
    if (!number)
        return PartSelection::InvalidCode;
    return *number > partCount ? PartSelection::AnswerFileCreation : PartSelection::CheckStatus;
}

}  // namespace kd
