#include "linguistics/file_url.h"

namespace corvix {

FileURL::FileURL(const std::string& text) : path(text)
{
    if (!path.starts_with(kPathSeparator))
        path = kPathSeparator + path;
    if (!IsRoot() && path.ends_with(kPathSeparator))
        path.pop_back();
}

FileURL::FileURL(const FileURL& folder, const std::string& name) : FileURL(folder)
{
    AppendPathComponent(name);
}

FileURL& FileURL::operator=(const std::string& text)
{
    path = text;
    return *this;
}

FileURL FileURL::GetParentFolderURL() const
{
    return IsRoot() ? *this : FileURL(path.substr(0, path.rfind(kPathSeparator)));
}

std::string FileURL::GetLastPathComponent() const
{
    if (IsRoot())
        return {};
    const size_t separator = path.rfind(kPathSeparator);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

void FileURL::AppendPathComponent(const std::string& name)
{
    path += kPathSeparator + name;
}

void FileURL::AppendPathExtension(const std::string& extension)
{
    path += kExtensionSeparator + extension;
}

} // namespace corvix
