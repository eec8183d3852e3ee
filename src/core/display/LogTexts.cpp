/*
 * Builds the results log's CSV headings and its problem messages from the string table, in the
 * language asked for.
 */
#include "display/LogTexts.h"

#include "text/Placeholders.h"
#include "text/StringTable.h"

namespace torvik {

LogHeadings LogHeadingsIn(Language language) {
    return {std::string(ComposedText(Text::LogHeadingNumber, language)),
            std::string(ComposedText(Text::LogHeadingTime, language)),
            std::string(ComposedText(Text::LogHeadingCalculation, language)),
            std::string(ComposedText(Text::LogHeadingResults, language))};
}

std::string DescribeLogProblem(LogProblem problem, int line, Language language) {
    // The key's initial value is used only for a problem that matches no case.
    Text key = Text::LogProblemNotALog;
    switch (problem) {
    case LogProblem::None:
        return {};
    case LogProblem::TooLarge:
        // Too large a file is reported without a line number, since the message concerns the whole
        // file.
        return std::string(ComposedText(Text::LogProblemTooLarge, language));
    case LogProblem::NotText:
        key = Text::LogProblemNotText;
        break;
    case LogProblem::NotALog:
        key = Text::LogProblemNotALog;
        break;
    case LogProblem::BadNumber:
        key = Text::LogProblemNumber;
        break;
    case LogProblem::BadTime:
        key = Text::LogProblemTime;
        break;
    case LogProblem::OpenQuote:
        key = Text::LogProblemQuote;
        break;
    case LogProblem::EmptyTitle:
        key = Text::LogProblemTitle;
        break;
    }
    // The line number fills the row's only placeholder, so it names where reading stopped.
    return FillPlaceholders(ComposedText(key, language), {std::to_string(line)});
}

} // namespace torvik
