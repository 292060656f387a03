// A path name of the host, owned, together with its file system.
#pragma once

#include <quil/file_system.h>

#include <memory>
#include <string>

class CQSFile;

/// A record that is ready for the host to fill.
constexpr QSFileSysItemProps NewItemProps()
{
    return {sizeof(QSFileSysItemProps), false, kQSItemFile, {}};
}

/// An object without a path does nothing, and answers false, null or an empty string. A path that
/// the host cannot make leaves the object without one.
class CQSPathName {
public:
    enum pathType { kDisplay, kDIPath, kPlatformPath, kURL, kFileName, kBaseName, kExtension };
    enum DocumentKinds { kPDF, kFDF, kPDFOrFDF };

    CQSPathName() = default;
    /// Copies the path.
    explicit CQSPathName(QSPathName path, QSFileSys fileSys = nullptr);
    CQSPathName(const char* name, bool isDIPath);
    explicit CQSPathName(const CQSFile& file);
    CQSPathName(const CQSPathName& other);
    CQSPathName(CQSPathName&&) noexcept = default;
    CQSPathName& operator=(CQSPathName other) noexcept;

    /// Whether the device-independent forms are the same bytes.
    bool operator==(const CQSPathName& other) const;

    QSPathName path() const { return mPath.get(); }
    /// Never null while there is a path.
    QSFileSys fileSys() const { return mPath.get_deleter().fileSys; }

    void set(const char* name, bool isDIPath);
    void set(QSText text, bool isDIPath);
    void set(QSAtom specKind, const void* spec, const void* relativeTo);
    void set(const CQSFile& file);
    /// `set` copies the path and `put` takes it over. A null file system keeps the current one.
    void set(QSPathName path, QSFileSys fileSys);
    void put(QSPathName path, QSFileSys fileSys = nullptr);

    /// Both answer a path for the caller to release.
    QSPathName detachPath() { return mPath.release(); }
    QSPathName copyOfPath() const;

    QSFileError initSpecialFolder(int32_t category, int32_t folder, bool create);
    QSFileError initSpecialFile(int32_t category, int32_t folder, const char* name);
    QSFileError initSpecialFile(int32_t category, int32_t folder, QSText name);
    bool initUserDataFile(int32_t folder, QSText name);
    bool makeTemp();

    /// These go one level down. A name that would lead anywhere else, such as ".." or one with a
    /// slash, leaves no path. `appendFile` does nothing without a name.
    void appendFolder(const char* name);
    void appendFolder(QSText name);
    void appendFile(const char* name, const char* extension = nullptr);
    void appendFile(QSText name, const char* extension = nullptr);

    /// Renames the last component, keeping the part that is null. In an existing folder it names a
    /// file inside instead.
    void replaceParts(const char* name, const char* extension);
    void replaceParts(QSText name, const char* extension);

    CQSPathName getParent() const;

    /// For the caller to destroy; null where the form would be empty.
    QSText getNewQSText(pathType type) const;
    void displayString(QSText out) const;
    std::string diPath() const;
    std::string mdPath() const { return diPath(); }
    std::string urlPath() const;
    std::string getFilename() const;
    std::string getBaseName() const;
    std::string getExtension() const;
    bool getBaseNameAndExtension(std::string& base, std::string& extension) const;
    /// The blocks are the caller's to free; a missing extension is null.
    bool getBaseNameAndExtension(char** base, char** extension) const;
    bool getBaseNameAndExtension(QSText base, char** extension) const;

    bool getProps(QSFileSysItemProps* props) const;
    bool isExistingFile() const { return isExisting(kQSItemFile); }
    bool isExistingFolder() const { return isExisting(kQSItemFolder); }
    bool isLocalPath() const;
    bool haveFullAccess() const { return true; }
    /// By the extension and, when asked, by the header in the first 1,024 bytes.
    bool isPDF(bool checkContents, DocumentKinds which) const;

    bool createFolder(bool withParents) const;
    void rmFile() const;
    void setMacTypeAndCreator(uint32_t type, uint32_t creator) const;
    void getMacTypeAndCreator(uint32_t* type, uint32_t* creator) const;

private:
    struct Release {
        QSFileSys fileSys;
        void operator()(QSPathName path) const noexcept;
    };

    /// The known extensions that the host's split is told of: none.
    static constexpr int32_t fNumExt = 0;
    static constexpr const char* const* fExtList = nullptr;

    QSFileSys fileSysOrDefault() const;
    bool isExisting(uint16_t itemType) const;
    /// Takes over what a host operation answers through its last two parameters.
    template <class Operation, class... Arguments>
    auto putResultOf(Operation lookUp, Arguments... arguments);

    std::unique_ptr<QSPathNameRec, Release> mPath{nullptr, Release{nullptr}};
};
