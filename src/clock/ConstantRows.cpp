// Reading named rows and checking that each wanted row came once and whole.
#include "clock/ConstantRows.h"

#include "clock/TheoryText.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

int findRow(const ConstantRow* rows, int rowCount, const std::string& name) {
    for (int i = 0; i < rowCount; ++i)
        if (name == rows[i].name)
            return i;
    return -1;
}

std::string readRow(const std::vector<std::string>& fields, const ConstantRow& row) {
    const int count = static_cast<int>(fields.size()) - 1;
    if (count != row.count)
        return std::string("row ") + row.name + " has " + std::to_string(count) + " values, not " +
               std::to_string(row.count);
    for (int k = 0; k < count; ++k)
        if (!readNumber(fields[k + 1], row.values[k]))
            return quoted(fields[k + 1]) + " is not a number";
    return std::string();
}

} // namespace

bool readConstantRows(const std::string& text, const ConstantRow* rows, int rowCount,
                      TheoryFileError& error) {
    error = TheoryFileError();
    std::vector<bool> seen(rowCount, false);
    const int lines = forEachRow(text, [&](const std::vector<std::string>& fields, int line) {
        error.line = line;
        const int i = findRow(rows, rowCount, fields[0]);
        if (i < 0)
            error.message = "unknown row " + quoted(fields[0]);
        else if (seen[i])
            error.message = "row " + fields[0] + " given twice";
        else
            error.message = readRow(fields, rows[i]);
        if (i >= 0)
            seen[i] = true;
        return error.message.empty();
    });
    if (!error.message.empty())
        return false;
    for (int i = 0; i < rowCount; ++i)
        if (!seen[i]) {
            error.line = std::max(lines, 1);
            error.message = std::string("the file ends without the row ") + rows[i].name;
            return false;
        }
    return true;
}
