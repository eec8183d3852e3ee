// The help menu entry: the manual of the current language, opened in the system's PDF viewer.
#pragma once

#include <QString>

namespace torvik {

class Session;

// What opening a document needs from the system; tests hand in their own.
class HelpPlatform {
public:
    virtual ~HelpPlatform() = default;
    virtual bool fileExists(const QString& path) const = 0;
    // The program that opens the document, or an empty text when there is none.
    virtual QString findViewer(const QString& document) const = 0;
    virtual void launch(const QString& viewer, const QString& document) = 0;
};

// Replaces the system (nullptr restores it).
void SetHelpPlatform(HelpPlatform* platform);

// The folder the manuals lie in: the program's own.
QString HelpFolder();

void OpenHelp(Session& session);

} // namespace torvik
