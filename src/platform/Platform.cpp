/*
 * Keeps one process-wide copy of the service pointers; Install must run before the shortcuts,
 * which follow those pointers without a null check.
 */
#include "platform/Platform.h"

#include "platform/FrameDriver.h"

namespace platform {
namespace {
Services installed;
}

void Install(const Services& services) { installed = services; }
const Services& Get() { return installed; }

int Random() { return installed.random->Next(); }
void Log(std::string_view line) { installed.logger->Write(line); }
void EndApplication() { installed.frameDriver->End(); }

}  // namespace platform
