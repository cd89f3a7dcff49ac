// The reference tables of tests/data/events: whitespace-separated rows after '#' comments, and
// their dates and times as Julian dates.
#pragma once

#include <string>
#include <vector>

using TableRow = std::vector<std::string>;

// The rows of a file under tests/data/events; empty when it cannot be read.
std::vector<TableRow> readReferenceTable(const std::string& name);

// "2024-04-08" and "18:18:29" or "18:18" (astronomical years, the Julian calendar before
// 1582-10-15) as a Julian date in the same time scale.
double tableMoment(const std::string& date, const std::string& time);

// Rows of a command's output split at blanks, as readReferenceTable does for files; empty when
// the command fails.
std::vector<TableRow> commandOutputTable(const std::string& command);
