// One way to read a data file whole.
#include "base/DataFile.h"

#include "base/AppContext.h"

DataFileRead readDataFile(const char* name, std::string& text, long maxBytes) {
    text.clear();
    irr::io::IReadFile* file =
        appContext.fileSystem && name ? appContext.fileSystem->createAndOpenFile(name) : nullptr;
    if (!file)
        return DataFileRead::missing;
    const long size = file->getSize();
    if (size > maxBytes || size < 0) {
        file->drop();
        return DataFileRead::tooLarge;
    }
    text.assign(static_cast<size_t>(size), '\0');
    const bool whole = size == 0 || file->read(&text[0], static_cast<irr::u32>(size)) == size;
    file->drop();
    if (!whole) {
        text.clear();
        return DataFileRead::partial;
    }
    return DataFileRead::ok;
}
