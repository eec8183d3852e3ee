// The results log's words: the CSV headings and what is wrong with a file that is no log.
#pragma once

#include "datafile/ResultsLogFile.h"
#include "text/Language.h"

#include <string>

namespace torvik {

LogHeadings LogHeadingsIn(Language language);

// "line 12 is no entry", "larger than 64 MB", …
std::string DescribeLogProblem(LogProblem problem, int line, Language language);

} // namespace torvik
