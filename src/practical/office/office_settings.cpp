/*
 * Gathers the office settings in one struct; the values are matched to the fields by position, so
 * both orders must change together.
 */
#include "practical/office/office_settings.h"

#include "common/exam_files.h"

namespace kd {

OfficeSettings ReadOfficeSettings() {
    return OfficeSettings{ReadSystemInfo(kOfficeApplicationKey),
                          ReadSystemInfo(kOfficeWindowClassKey),
                          ReadSystemInfo(kOfficeVersionCheckKey), ReadSystemInfo(kExamCodeKey),
                          ReadSystemInfo(kVersionKey)};
}

}  // namespace kd
