// MyFunc file and key routines: thin, never-failing wrappers over platform_os.
#include "MyFunc.h"
#include "platform/os.h"

bool IsFile(const std::u16string& path) {
    return platform::FileExists(path);
}

bool DelFile(const std::u16string& path) {
    return platform::RemoveFile(path);
}

bool EscPressed() {
    return platform::EscapeDown();
}
