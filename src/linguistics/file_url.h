// The client's name for a file or folder: an absolute path as a byte string.
#pragma once

#include <string>

namespace corvix {

inline constexpr const char* kPathSeparator = "/";
inline constexpr const char* kExtensionSeparator = ".";

/// Only construction from a text tidies the path; all else takes its pieces as they are.
class FileURL {
public:
    /// The root.
    FileURL() = default;
    /// Makes the path begin with a separator and drops one from its end.
    explicit FileURL(const std::string& text);
    FileURL(const FileURL& folder, const std::string& name);
    FileURL(const FileURL& other) = default;
    virtual ~FileURL() = default;

    virtual FileURL& operator=(const std::string& text);
    virtual FileURL& operator=(const FileURL& other) = default;

    /// The root is its own parent, and its last component is empty.
    FileURL GetParentFolderURL() const;
    std::string GetLastPathComponent() const;
    bool IsRoot() const { return path.size() == 1; }

    void AppendPathComponent(const std::string& name);
    void AppendPathExtension(const std::string& extension);

    std::string path = kPathSeparator;
};

} // namespace corvix
