/*
 * Translates a path to its native form, reads the account's rights there and copies them field by
 * field into PathAccess.
 */
#include "platform/write_access.h"

#include "platform/win32/native_path.h"
#include "platform/win32/write_rights.h"

namespace kd {

PathAccess ReadPathAccess(const QString& path) {
    const win32::PathRights rights = win32::ReadPathRights(win32::NativePath(path));
    PathAccess access;
    access.Exists = rights.Exists;
    access.ReadOnly = rights.ReadOnly;
    access.Writable = rights.Writable;
    return access;
}

}  // namespace kd
