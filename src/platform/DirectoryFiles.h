#pragma once

#include "platform/Platform.h"

namespace platform {

// The package as a folder of files. A name that would lead out of the folder counts as missing.
class DirectoryFiles : public Files {
public:
    DirectoryFiles(std::string assetFolder, std::string dataFolder);

    std::optional<Bytes> ReadPackaged(std::string_view name) override;
    std::string FullPath(std::string_view name) override;
    std::string WritableDirectory() override { return data; }

    void SetDataFolder(std::string folder);

private:
    std::string assets;
    std::string data;
};

}  // namespace platform
