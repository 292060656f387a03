// A started plug-in whose working folder is an empty one of the test's own.
#pragma once

#include "common/path_name.h"
#include "support/files.h"
#include "support/fixtures.h"

class FilesTest : public test::PlugInTest {
protected:
    FilesTest()
    {
        std::filesystem::create_directory(mFolder);
        std::filesystem::current_path(mFolder);
    }

    CQSPathName Path(const char* name) const { return {(mFolder / name).c_str(), false}; }

    CQSPathName FileWith(const char* name, std::string_view bytes) const
    {
        test::WriteFile(mFolder / name, bytes);
        return Path(name);
    }

    const std::filesystem::path mFolder = test::HomeFolder() / "files";
};
