// frmAbout, the About box: product, version, legal notice, the licence with where the source
// and the licence's text are, and a disclaimer. Modeless; the main window creates it on first use
// and its OK button closes (and unloads) it.
#pragma once

#include <QDialog>

class QLabel;

namespace torvik {

class Session;

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(Session& session, QWidget* parent = nullptr);

    // "Version " and major.minor.revision, as the About box and the splash window show it.
    static QString VersionText();

protected:
    // A language switch puts the notice, the licence and the disclaimer into the new
    // language, as the language pass does with the tagged captions.
    void customEvent(QEvent* event) override;

private:
    void composeTexts();

    Session& session_;
    QLabel* description_;
    QLabel* disclaimer_;
};

} // namespace torvik
