#include "practical/office/office_settings.h"

#include "common/ini_file.h"

namespace kd {
using namespace Qt::StringLiterals;

OfficeSettings ReadOfficeSettings() {
    const QString file = u"system/system.ini"_s;
    const QString section = u"基本情報"_s;
    return OfficeSettings{
        ReadIniString(file, section, u"APP"_s),
        ReadIniString(file, section, u"APP検索名"_s),
        ReadIniString(file, section, u"APPVERチェック文字"_s),
        ReadIniString(file, section, u"試験コード"_s),
        ReadIniString(file, section, u"バージョン"_s),
    };
}

}  // namespace kd
