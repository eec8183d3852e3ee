// Printing through a real CUPS server, without a stand-in printer: the test starts a private
// cupsd (its own configuration, port, spool and logs in a temporary folder), gives it one cups-pdf
// queue as its default and points the program at it. Each job the queue prints becomes a PDF file
// in that folder, which shows what reached paper. Checked: the page shows a window at its size on
// the screen, a queue that rejects jobs brings up the printer error, a paused queue keeps the job
// and the user is told, and a tool window closed during its job closes once the job is over.
#include "app/MainWindow.h"
#include "printing/Printing.h"
#include "tools/AlToolWindow.h"

#include "support/GuiFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/QuietOffscreen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace torvik;

namespace {

const QString kQueue = QStringLiteral("TorvikTestPDF");
const QString kCupsPdfPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd");
const QString kCupsPdfBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
constexpr int kJobTimeoutMs = 30000;

QString FindTool(const QString& name) {
    const QString inPath = QStandardPaths::findExecutable(name);
    if (!inPath.isEmpty()) {
        return inPath;
    }
    return QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")});
}

// A TCP port on the loopback interface that nothing listens on right now.
int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        return 0;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    return port;
}

bool WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

QString Tail(const QString& path, int lines = 15) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    return all.mid(std::max<qsizetype>(0, all.size() - lines)).join(QLatin1Char('\n'));
}

// The private CUPS server with its one queue. Lives as long as the test case; stops exactly the
// cupsd it started.
class PrivateCups {
public:
    ~PrivateCups() { stop(); }

    // Starts the server and sets it up; an empty text, or why no server could be had.
    QString start() {
        if (::geteuid() != 0) {
            return QStringLiteral("needs root: the cups-pdf backend runs as root and reads its "
                                  "settings only from /etc/cups");
        }
        const QString cupsd = FindTool(QStringLiteral("cupsd"));
        if (cupsd.isEmpty()) {
            return QStringLiteral("cupsd is not installed (Debian package cups)");
        }
        for (const char* tool : {"lpadmin", "lpstat", "cancel", "cupsaccept", "cupsreject",
                                 "cupsenable", "cupsdisable", "pdfimages"}) {
            if (FindTool(QString::fromLatin1(tool)).isEmpty()) {
                return QStringLiteral("%1 is not installed (Debian packages cups-client, "
                                      "poppler-utils)")
                    .arg(QString::fromLatin1(tool));
            }
        }
        if (!QFile::exists(kCupsPdfBackend) || !QFile::exists(kCupsPdfPpd)) {
            return QStringLiteral("the cups-pdf backend is not installed (Debian package "
                                  "printer-driver-cups-pdf)");
        }
        if (!dir_.isValid()) {
            return QStringLiteral("no temporary folder: ") + dir_.errorString();
        }
        // cupsd runs its filters as the user lp, who must reach the spool inside.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther);
        for (const char* sub : {"server", "server/ssl", "spool", "spool/tmp", "cache", "state",
                                "log", "pdf", "pdfspool", "client", "home"}) {
            QDir().mkpath(path(sub));
        }
        port_ = FreeLoopbackPort();
        if (port_ == 0) {
            return QStringLiteral("no free port on the loopback interface");
        }
        const QString files =
            QStringLiteral("ServerRoot %1\n"
                           "RequestRoot %2\n"
                           "TempDir %3\n"
                           "CacheDir %4\n"
                           "StateDir %5\n"
                           "ServerKeychain %6\n"
                           "AccessLog %7/access_log\n"
                           "ErrorLog %7/error_log\n"
                           "PageLog %7/page_log\n")
                .arg(path("server"), path("spool"), path("spool/tmp"), path("cache"), path("state"),
                     path("server/ssl"), path("log"));
        // Only this machine can reach it, so nobody has to log in; a failing backend ends its
        // job instead of stopping the queue, so that a broken setup fails quickly.
        const QString daemon = QStringLiteral("Listen localhost:%1\n"
                                              "Browsing No\n"
                                              "WebInterface No\n"
                                              "LogLevel info\n"
                                              "ErrorPolicy abort-job\n"
                                              "DefaultAuthType None\n"
                                              "<Location />\n  Order allow,deny\n  Allow all\n"
                                              "</Location>\n"
                                              "<Policy default>\n  <Limit All>\n"
                                              "    Order deny,allow\n  </Limit>\n</Policy>\n")
                                   .arg(port_);
        if (!WriteFile(path("server/cups-files.conf"), files) ||
            !WriteFile(path("server/cupsd.conf"), daemon)) {
            return QStringLiteral("cannot write the server's configuration into ") + dir_.path();
        }

        // The server gets the environment as it was; the program and the command-line tools
        // talk to it alone and see none of the user's or the system's printer settings.
        QProcessEnvironment serverEnvironment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "LPDEST", "PRINTER"}) {
            serverEnvironment.remove(QString::fromLatin1(name));
        }
        cupsd_.setProgram(cupsd);
        cupsd_.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), path("server/cupsd.conf"),
                             QStringLiteral("-s"), path("server/cups-files.conf")});
        cupsd_.setProcessEnvironment(serverEnvironment);
        // What it says before its own log is open goes into a file: an unread pipe could fill.
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.setStandardOutputFile(path("log/cupsd.out"));
        // Should the test die before it stops the server, the server goes with it.
        cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        cupsd_.start();
        if (!cupsd_.waitForStarted(5000)) {
            return QStringLiteral("cupsd could not be started: ") + cupsd_.errorString();
        }
        pid_ = cupsd_.processId();

        pointProgramAtServer();

        QElapsedTimer waited;
        waited.start();
        while (!run(QStringLiteral("lpstat"), {QStringLiteral("-r")})
                    .contains(QLatin1String("scheduler is running"))) {
            if (cupsd_.state() == QProcess::NotRunning) {
                return QStringLiteral("cupsd stopped at once (exit code %1): %2\n%3")
                    .arg(cupsd_.exitCode())
                    .arg(Tail(path("log/cupsd.out")), Tail(path("log/error_log")));
            }
            if (waited.elapsed() > 10000) {
                return QStringLiteral("cupsd (PID %1) did not answer on port %2 within 10 s:\n%3")
                    .arg(pid_)
                    .arg(port_)
                    .arg(Tail(path("log/error_log")));
            }
            QTest::qWait(50);
        }

        // cups-pdf reads its settings from /etc/cups/cups-pdf-<name>.conf for a queue whose
        // address is cups-pdf:/<name>. This one writes into the temporary folder.
        pdfConf_ = QStringLiteral("/etc/cups/cups-pdf-torvik-test-%1.conf")
                       .arg(QCoreApplication::applicationPid());
        const QString cupsPdf = QStringLiteral("Out %1\nAnonDirName %1\nSpool %2\nLog %3\n"
                                               "LogType 3\nLabel 0\nTitlePref 0\n")
                                    .arg(path("pdf"), path("pdfspool"), path("log"));
        if (!WriteFile(pdfConf_, cupsPdf)) {
            pdfConf_.clear();
            return QStringLiteral("cannot write the cups-pdf settings into /etc/cups");
        }
        const QString uri =
            QStringLiteral("cups-pdf:/torvik-test-%1").arg(QCoreApplication::applicationPid());
        QString output;
        if (!admin(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), kQueue, QStringLiteral("-E"), QStringLiteral("-v"), uri,
                    QStringLiteral("-P"), kCupsPdfPpd},
                   &output) ||
            !admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kQueue}, &output)) {
            return QStringLiteral("the queue could not be set up: ") + output;
        }
        return {};
    }

    void stop() {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate(); // SIGTERM to the PID it was started with
            if (!cupsd_.waitForFinished(5000)) {
                cupsd_.kill();
                cupsd_.waitForFinished(2000);
            }
        }
        if (!pdfConf_.isEmpty()) {
            QFile::remove(pdfConf_);
            pdfConf_.clear();
        }
        for (const auto& [name, value] : savedEnvironment_) {
            if (value) {
                qputenv(name.constData(), *value);
            } else {
                qunsetenv(name.constData());
            }
        }
        savedEnvironment_.clear();
    }

    // Runs a command-line tool against the server; its output (both channels), or nothing when it
    // could not run. `exitCode` gets its exit code.
    QString run(const QString& tool, const QStringList& arguments, int* exitCode = nullptr) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(FindTool(tool), arguments);
        const bool finished = process.waitForFinished(10000);
        if (exitCode != nullptr) {
            *exitCode =
                finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        }
        return QString::fromLocal8Bit(process.readAll());
    }
    bool admin(const QString& tool, const QStringList& arguments, QString* output = nullptr) const {
        int exitCode = -1;
        const QString text = run(tool, arguments, &exitCode);
        if (output != nullptr) {
            *output = tool + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
                      QStringLiteral(": ") + text;
        }
        return exitCode == 0;
    }

    // Jobs the queue still holds (pending, held or printing).
    int jobsInQueue() const {
        const QString listing = run(QStringLiteral("lpstat"), {QStringLiteral("-o"), kQueue});
        return static_cast<int>(listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
    }
    QStringList pdfs() const {
        return QDir(path("pdf")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }
    QString pdfPath(const QString& name) const { return path("pdf") + QLatin1Char('/') + name; }

    // Puts the queue back for the next test: no jobs, accepting, started, no PDF files.
    void reset() const {
        admin(QStringLiteral("cancel"), {QStringLiteral("-a"), kQueue});
        admin(QStringLiteral("cupsaccept"), {kQueue});
        admin(QStringLiteral("cupsenable"), {kQueue});
        for (const QString& name : pdfs()) {
            QFile::remove(pdfPath(name));
        }
    }

    QString diagnosis() const {
        return QStringLiteral("cupsd PID %1, queue: %2\nerror_log:\n%3\ncups-pdf log:\n%4")
            .arg(pid_)
            .arg(run(QStringLiteral("lpstat"), {QStringLiteral("-p"), kQueue}),
                 Tail(path("log/error_log")),
                 Tail(path(QStringLiteral("log/cups-pdf-%1_log").arg(kQueue))));
    }

private:
    QString path(const QString& sub) const { return dir_.filePath(sub); }

    void setEnvironment(const char* name, const std::optional<QByteArray>& value) {
        savedEnvironment_.emplace_back(QByteArray(name), qEnvironmentVariableIsSet(name)
                                                             ? std::optional(qgetenv(name))
                                                             : std::nullopt);
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
    // libcups reads these when it is first used: the server to talk to, and where the client's
    // own settings (client.conf, lpoptions with a default printer) would be; both folders are
    // empty. LPDEST and PRINTER would name a default printer of their own.
    void pointProgramAtServer() {
        setEnvironment("CUPS_SERVER", QStringLiteral("localhost:%1").arg(port_).toUtf8());
        setEnvironment("CUPS_SERVERROOT", path("client").toUtf8());
        setEnvironment("HOME", path("home").toUtf8());
        setEnvironment("LPDEST", std::nullopt);
        setEnvironment("PRINTER", std::nullopt);
    }

    QTemporaryDir dir_;
    QProcess cupsd_;
    qint64 pid_ = 0;
    int port_ = 0;
    QString pdfConf_;
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> savedEnvironment_;
};

using Answer = test::MessageBoxRecorder::Answer;

// One picture placed on a page, as pdfimages reports it.
struct PlacedImage {
    int widthPixels = 0;
    int heightPixels = 0;
    double ppiX = 0.0;
    double ppiY = 0.0;
};

QList<PlacedImage> ImagesOf(const QString& pdf) {
    QProcess process;
    process.start(FindTool(QStringLiteral("pdfimages")), {QStringLiteral("-list"), pdf});
    process.waitForFinished(10000);
    QList<PlacedImage> images;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList cells = line.simplified().split(QLatin1Char(' '));
        if (cells.size() >= 14 && cells[2] == QLatin1String("image")) {
            images.append(
                {cells[3].toInt(), cells[4].toInt(), cells[12].toDouble(), cells[13].toDouble()});
        }
    }
    return images;
}

// The widget's size whenever it changed while being watched: the size it had when its
// picture was taken is among them (the window is tidied for paper while it is printed).
class SizeWatch : public QObject {
public:
    explicit SizeWatch(QWidget* widget)
        : widget_(widget) {
        sizes.append(widget->size());
        widget->installEventFilter(this);
    }
    ~SizeWatch() override {
        if (widget_) {
            widget_->removeEventFilter(this);
        }
    }
    QList<QSize> sizes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Resize) {
            sizes.append(widget_->size());
        }
        return false;
    }

private:
    QPointer<QWidget> widget_;
};

} // namespace

class TestCupsPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { server_.reset(); }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() {
        fixture_.reset();
        if (server_) {
            server_->reset();
        }
    }

    void pageShowsTheWindowAtItsScreenSize_data();
    void pageShowsTheWindowAtItsScreenSize();
    void rejectingQueueBringsUpThePrinterError_data();
    void rejectingQueueBringsUpThePrinterError();
    void pausedQueueKeepsTheJobAndSaysSo();
    void closingAToolWindowDuringItsJob_data();
    void closingAToolWindowDuringItsJob();

private:
    test::MainWindowFixture& f() { return *fixture_; }
    // frmAL shows its heading only while it is printed; frmALZ's Exit button unloads it.
    QPointer<AlToolWindow> openTool(const char* action = "mnuToolsAlPerm",
                                    const char* name = "frmAL") {
        return f().openTool<AlToolWindow>(action, name).get();
    }
    // Presses the print button of the main window (tool = null) or of the tool window.
    void print(AlToolWindow* tool) {
        if (tool == nullptr) {
            f().window->printPicture();
        } else {
            tool->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        }
    }
    // Waits until the queue has no job left, then returns the PDF files it wrote.
    QStringList printedPdfs() {
        QElapsedTimer waited;
        waited.start();
        while (server_->jobsInQueue() > 0 && waited.elapsed() < kJobTimeoutMs) {
            QTest::qWait(50);
        }
        return server_->pdfs();
    }

    std::unique_ptr<PrivateCups> server_;
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestCupsPrinting::initTestCase() {
    test::QuietOffscreenPlatform();
    server_ = std::make_unique<PrivateCups>();
    const QString whyNot = server_->start();
    if (!whyNot.isEmpty()) {
        server_.reset();
        QSKIP(qPrintable(QStringLiteral("no private CUPS server: ") + whyNot));
    }
    // Nothing may go to a real printer: the program must see the private queue as the default.
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), kQueue);
    QCOMPARE(QPrinterInfo::availablePrinterNames(), QStringList{kQueue});
}

void TestCupsPrinting::pageShowsTheWindowAtItsScreenSize_data() {
    QTest::addColumn<bool>("toolWindow");
    // The main window is wider than an upright page takes; it goes across the page.
    QTest::newRow("main window") << false;
    // frmAL changes its height while it is printed (heading shown, buttons hidden).
    QTest::newRow("tool window") << true;
}

void TestCupsPrinting::pageShowsTheWindowAtItsScreenSize() {
    QFETCH(bool, toolWindow);
    const QPointer<AlToolWindow> tool = toolWindow ? openTool() : nullptr;
    QWidget* printed = toolWindow ? static_cast<QWidget*>(tool) : f().window->centralWidget();
    const SizeWatch watch(printed);
    const test::MessageBoxRecorder boxes({Answer::Ok}, Answer::Cancel);
    print(tool);
    QCOMPARE(boxes.count(), 1); // only the question: the job was taken

    const QStringList pdfs = printedPdfs();
    QVERIFY2(pdfs.size() == 1, qPrintable(server_->diagnosis()));
    const QList<PlacedImage> images = ImagesOf(server_->pdfPath(pdfs.first()));
    QCOMPARE(images.size(), 1);
    const PlacedImage image = images.first();
    // The picture is the window pixel for pixel, at one of the sizes it had while printed.
    const QSize pictureSize(image.widthPixels, image.heightPixels);
    QVERIFY2(
        watch.sizes.contains(pictureSize),
        qPrintable(
            QStringLiteral("picture %1 × %2").arg(pictureSize.width()).arg(pictureSize.height())));
    // On paper it is as large as on the screen: pixels over the screen's logical DPI.
    const double onScreenX = pictureSize.width() / double(printed->logicalDpiX());
    const double onScreenY = pictureSize.height() / double(printed->logicalDpiY());
    const double onPaperX = image.widthPixels / image.ppiX;
    const double onPaperY = image.heightPixels / image.ppiY;
    QVERIFY2(std::abs(onPaperX / onScreenX - 1.0) < 0.03 &&
                 std::abs(onPaperY / onScreenY - 1.0) < 0.03,
             qPrintable(QStringLiteral("on paper %1 × %2 in, on the screen %3 × %4 in")
                            .arg(onPaperX)
                            .arg(onPaperY)
                            .arg(onScreenX)
                            .arg(onScreenY)));
}

void TestCupsPrinting::rejectingQueueBringsUpThePrinterError_data() {
    QTest::addColumn<bool>("toolWindow");
    QTest::addColumn<bool>("acceptBeforeRetry");
    QTest::newRow("main window, given up") << false << false;
    QTest::newRow("tool window, given up") << true << false;
    QTest::newRow("main window, retried once the queue accepts again") << false << true;
}

void TestCupsPrinting::rejectingQueueBringsUpThePrinterError() {
    QFETCH(bool, toolWindow);
    QFETCH(bool, acceptBeforeRetry);
    const QPointer<AlToolWindow> tool = toolWindow ? openTool() : nullptr;
    QString output;
    QVERIFY2(server_->admin(QStringLiteral("cupsreject"), {kQueue}, &output), qPrintable(output));

    test::MessageBoxRecorder boxes({Answer::Ok, acceptBeforeRetry ? Answer::Ok : Answer::Cancel},
                                   Answer::Cancel);
    boxes.whileShown([&](int index, MessageBox&) {
        if (index == 1 && acceptBeforeRetry) {
            server_->admin(QStringLiteral("cupsaccept"), {kQueue});
        }
    });
    print(tool);

    QCOMPARE(boxes.count(), 2);
    const test::MessageBoxRecorder::Box error = boxes.boxes().at(1);
    QCOMPARE(error.title, toolWindow ? QString() : QStringLiteral("Drucker-Fehler ") + kQueue);
    // The program's sentence, then what CUPS answered (it names the queue).
    QVERIFY2(error.message.startsWith(QStringLiteral("Der Drucker nimmt keinen Auftrag an.\n")),
             qPrintable(error.message));
    QVERIFY2(error.message.contains(kQueue), qPrintable(error.message));
    QVERIFY(error.cancelShown);

    const QStringList pdfs = printedPdfs();
    QCOMPARE(pdfs.size(), acceptBeforeRetry ? 1 : 0);
    // Given up or printed, the window is put back.
    if (toolWindow) {
        QVERIFY(tool->findChild<QPushButton*>(QStringLiteral("Command3"))->isVisible());
        QVERIFY(!tool->findChild<QLabel*>(QStringLiteral("lblPrint"))->isVisible());
    } else {
        QVERIFY(f().find("cmdCancel")->isVisible());
        QVERIFY(f().find("cmdOK")->isVisible());
        QVERIFY(!f().session.state().printing);
    }
}

void TestCupsPrinting::pausedQueueKeepsTheJobAndSaysSo() {
    QString output;
    QVERIFY2(server_->admin(QStringLiteral("cupsdisable"), {kQueue}, &output), qPrintable(output));
    const test::MessageBoxRecorder boxes({Answer::Ok, Answer::Ok}, Answer::Cancel);
    print(nullptr);

    QCOMPARE(boxes.count(), 2);
    const test::MessageBoxRecorder::Box notice = boxes.boxes().at(1);
    QCOMPARE(notice.title, QStringLiteral("Drucker ") + kQueue);
    QCOMPARE(notice.message, QStringLiteral("Der Druckauftrag wartet in der Warteschlange des "
                                            "Druckers %1, weil der Drucker angehalten ist.")
                                 .arg(kQueue));
    QVERIFY(notice.icon == MessageIcon::Information);
    QVERIFY(!notice.cancelShown);
    QVERIFY(!f().session.state().printing);

    // The job was taken: it waits, and comes out once the printer is started again.
    QCOMPARE(server_->jobsInQueue(), 1);
    QVERIFY(server_->pdfs().isEmpty());
    QVERIFY2(server_->admin(QStringLiteral("cupsenable"), {kQueue}, &output), qPrintable(output));
    QVERIFY2(printedPdfs().size() == 1, qPrintable(server_->diagnosis()));
}

void TestCupsPrinting::closingAToolWindowDuringItsJob_data() {
    QTest::addColumn<QString>("queueState"); // what is done to the queue before printing
    QTest::addColumn<int>("closedAtBox");    // the window is closed while this box is up
    QTest::addColumn<bool>("printed");       // a PDF comes out (else nothing, or a waiting job)
    QTest::newRow("Exit pressed right after answering the question") << QString() << 0 << true;
    QTest::newRow("close box while the refused job's error is shown")
        << QStringLiteral("cupsreject") << 1 << false;
    QTest::newRow("close box while the paused queue's notice is shown")
        << QStringLiteral("cupsdisable") << 1 << false;
}

void TestCupsPrinting::closingAToolWindowDuringItsJob() {
    QFETCH(QString, queueState);
    QFETCH(int, closedAtBox);
    QFETCH(bool, printed);
    QString output;
    if (!queueState.isEmpty()) {
        QVERIFY2(server_->admin(queueState, {kQueue}, &output), qPrintable(output));
    }
    QPointer<AlToolWindow> tool = openTool("mnuToolsAlImpedanz", "frmALZ");
    auto* exit = tool->findChild<QPushButton*>(QStringLiteral("Command2"));
    bool openWhileBoxShown = false;
    test::MessageBoxRecorder boxes({Answer::Ok, Answer::Cancel}, Answer::Cancel);
    boxes.whileShown([&](int index, MessageBox&) {
        if (index != closedAtBox) {
            return;
        }
        if (index == 0) {
            QMetaObject::invokeMethod(exit, &QPushButton::click, Qt::QueuedConnection);
        } else {
            tool->close();
            openWhileBoxShown = tool != nullptr && tool->isVisible();
        }
    });
    print(tool);

    QCOMPARE(boxes.count(), closedAtBox + 1);
    if (closedAtBox > 0) {
        QVERIFY(openWhileBoxShown);
    }
    // The close asked for during the job is carried out once it is over; the program goes on.
    QTRY_VERIFY(tool.isNull());
    QVERIFY(f().window->isVisible());
    if (printed) {
        QVERIFY2(printedPdfs().size() == 1, qPrintable(server_->diagnosis()));
    } else {
        QCOMPARE(server_->jobsInQueue(), queueState == QLatin1String("cupsdisable") ? 1 : 0);
        QVERIFY(server_->pdfs().isEmpty());
    }
}

QTEST_MAIN(TestCupsPrinting)
#include "tst_cupsprinting.moc"
