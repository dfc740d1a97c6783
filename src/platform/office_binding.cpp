/*
 * Wraps failure text in a standard exception and sorts automation identifiers into four kinds by
 * exact, case-sensitive comparison, so "excel.application" yields no kind at all.
 */
#include "platform/office_binding.h"

namespace kd {

OfficeCallError::OfficeCallError(const QString& text) : std::runtime_error(text.toStdString()) {}

std::optional<OfficeKind> OfficeKindOfApp(const QString& app) {
    if (app == kExcelApplication)
        return OfficeKind::Excel;
    if (app == kWordApplication)
        return OfficeKind::Word;
    if (app == kPowerPointApplication)
        return OfficeKind::PowerPoint;
    if (app == kAccessApplication)
        return OfficeKind::Access;
    return std::nullopt;
}

}  // namespace kd
