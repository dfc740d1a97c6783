// The archive library's module as another build of the program has it: it serves no interface
// of this build.
#include "package/zip_library.h"

extern "C" Q_DECL_EXPORT kd::ZipLibrary* KdZipLibrary(int interfaceVersion) {
    return nullptr;
}
