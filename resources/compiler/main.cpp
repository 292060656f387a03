// compile_resources OUTPUT (ID TYPE DATA_OBJECT FILE)...
//
// Writes the C++ source of a library's resource table. Files of strings are compiled; any other
// file is carried as it is.
#include "string_dictionary.h"

#include <quil/resource.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int kFirstResource = 2;
constexpr int kWordsPerResource = 4;

struct Resource {
    std::string id, type, dataObject, file;

    std::string Bytes() const
    {
        std::ifstream input(file, std::ios::binary);
        if (!input)
            throw std::runtime_error("cannot be read");
        const std::string bytes(std::istreambuf_iterator<char>(input), {});
        return type == QUIL_RESOURCE_STRINGS ? CompileStringDictionary(bytes) : bytes;
    }
};

/// The object ends in a zero byte that its entry does not count.
void Emit(const Resource& resource, std::ostream& objects, std::ostream& entries)
{
    const std::string bytes = resource.Bytes();
    objects << "extern \"C\" const unsigned char " << resource.dataObject << "[] = {";
    for (unsigned char byte : bytes)
        objects << int(byte) << ',';
    objects << "0};\n";
    entries << "    {" << resource.id << ", \"" << resource.type << "\", \"\", " << bytes.size()
            << ", \"" << resource.dataObject << "\"},\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc <= kFirstResource || (argc - kFirstResource) % kWordsPerResource != 0) {
        std::cerr << "usage: compile_resources OUTPUT (ID TYPE DATA_OBJECT FILE)...\n";
        return 2;
    }

    std::ostringstream objects, entries;
    for (char** word = argv + kFirstResource; *word; word += kWordsPerResource) {
        const Resource resource{word[0], word[1], word[2], word[3]};
        try {
            Emit(resource, objects, entries);
        } catch (const std::runtime_error& error) {
            std::cerr << resource.file << ": " << error.what() << '\n';
            return 1;
        }
    }

    std::ofstream output(argv[1]);
    output << "// Written by compile_resources.\n#include \"common/resource_table.h\"\n\n"
           << objects.str() << "\nstatic const ZdbResourceRec kEntries[] = {\n"
           << entries.str() << "};\n"
           << "constinit const std::span<const ZdbResourceRec> _resourceData = kEntries;\n";
    return output.flush() ? 0 : 1;
}
