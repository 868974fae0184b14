// Installs the build into a temporary prefix and builds the Debian package from it, then
// checks what a desktop, man, dpkg and lintian will see: the layout, the help file beside the
// program, the desktop entry, the metainfo, the icons, the manual page, the changelog, and the
// package's contents, dependencies and lintian's verdict.
#include "PackagingSupport.h"
#include "core/HelpFile.h"
#include "resources/ResourceCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QtTest>
#include <filesystem>
#include <optional>

using namespace packaging;

namespace {
// When the binary is started with this as its first argument, main prints applicationFilePath and
// exits, which lets applicationPathResolvesLinks run this test itself through a link.
const QString PrintPathOption = QStringLiteral("--print-application-file-path");
// The compressed section 6 manual page, relative to the install prefix.
const QString ManualPage = QStringLiteral("share/man/man6/tokalo.6.gz");

QString version()
{
    // Read from the test's environment; the metainfo release, the package version and file name,
    // the manual page and the changelog are all compared against it.
    return qEnvironmentVariable("TOKALO_VERSION");
}

// Every element's text and attribute by its path from the root: "component/id",
// "component@type", "component/name[ja]" for xml:lang="ja".
QHash<QString, QString> readMetainfo(const QString &path)
{
    QFile file(path);
    QHash<QString, QString> values;
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QXmlStreamReader xml(&file);
    // A stack of the open elements' names, each carrying its [lang] suffix, so that joining it
    // gives the current path.
    QStringList elements;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString lang = xml.attributes().value(QStringLiteral("xml:lang")).toString();
            // For example, a name element with xml:lang="ja" inside component pushes "name[ja]",
            // so its text is stored under "component/name[ja]".
            elements.append(xml.name().toString() + (lang.isEmpty() ? QString() : "[" + lang + "]"));
            // Each attribute is stored as path@qualified name, so xml:lang itself also shows up,
            // for example under "component/name[ja]@xml:lang".
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                values.insert(elements.join(QLatin1Char('/')) + "@" + attribute.qualifiedName().toString(),
                              attribute.value().toString());
        } else if (xml.isEndElement()) {
            elements.removeLast();
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            // Text is simplified and appended, so elements that repeat one path, such as several p
            // under description, collect into a single value.
            values[elements.join(QLatin1Char('/'))] += xml.text().toString().simplified();
        }
    }
    // A parse error yields an empty hash, so the field checks fail on a missing key instead of
    // reading partial data.
    return xml.hasError() ? QHash<QString, QString>() : values;
}

// The package names of a Depends field, alternatives included, without version limits.
QStringList dependencyNames(const QString &depends)
{
    QStringList names;
    for (const QString &item : depends.split(QRegularExpression(QStringLiteral("[,|]"))))
        names.append(item.section(QLatin1Char('('), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed());
    return names;
}

struct DebEntry {
    // The permission string as listed, for example -rwxr-xr-x.
    QString mode;
    // The owner/group field, for example root/root.
    QString owner;
    // The text after " -> " for a symbolic link; empty for every other entry.
    QString linkTarget;
};

// dpkg-deb -c lines: "<mode> <owner> <size> <date> <time> <path>[ -> <target>]".
QHash<QString, DebEntry> parseDebContents(const QString &listing)
{
    QHash<QString, DebEntry> entries;
    for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Splitting on runs of spaces gives mode, owner, size, date and time as the first five
        // fields, with the name after them.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 6)
            continue;
        // The name is rejoined from the sixth field on, so a name that itself contains spaces
        // survives.
        const QString name = fields.mid(5).join(QLatin1Char(' '));
        const QString path = name.section(QStringLiteral(" -> "), 0, 0);
        // With no " -> " in the name, section(…, 1) is empty, so plain files get an empty
        // linkTarget.
        entries.insert(path, {fields[0], fields[1], name.section(QStringLiteral(" -> "), 1)});
    }
    return entries;
}

bool samePixel(QRgb a, QRgb b)
{
    // Two fully transparent pixels count as equal whatever their colour bits, since neither one
    // shows.
    return a == b || (qAlpha(a) == 0 && qAlpha(b) == 0);
}
}

// All slots share one object: initTestCase installs once into m_prefix, and the Debian package and
// the lintian report are made on first use and cached, so later slots and data rows reuse them in
// whatever order they run.
class PackagingCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void programIsInItsFolderWithARelativeLink();
    void programHasNoRunPath();
    void applicationPathResolvesLinks();
    void helpFileIsFoundFromTheInstalledLink();

    void desktopEntryPassesValidation();
    void desktopEntryKeys_data();
    void desktopEntryKeys();
    void desktopEntryCommentsInBothLanguages();
    void desktopEntryCommandIsTheInstalledLink();

    void metainfoPassesValidation();
    void metainfoFields_data();
    void metainfoFields();
    void metainfoSummaryInBothLanguages();

    void iconIsDrawnInWholePixelBlocks_data();
    void iconIsDrawnInWholePixelBlocks();
    void installedTreePassesValidation();

    void debianPackageFileName();
    void debianPackageFields_data();
    void debianPackageFields();
    void debianPackageDepends_data();
    void debianPackageDepends();
    void debianPackageLeavesOutTheMixer_data();
    void debianPackageLeavesOutTheMixer();
    void debianPackageContents_data();
    void debianPackageContents();
    void debianPackageFilesBelongToRoot();

    void manualPageFormatsWithoutWarnings();
    void manualPageDescribes_data();
    void manualPageDescribes();
    void changelogTopEntryIsThisRelease();
    void debianPackagePassesLintian();
    void lintianDoesNotReport_data();
    void lintianDoesNotReport();

private:
    QString installed(const QString &relativePath) const;
    bool buildDebianPackage();
    QString debField(const QString &field);
    QString manualPageText();
    const ToolRun &lintianReport();

    QTemporaryDir m_prefix;
    QTemporaryDir m_debFolder;
    // Set on the first build attempt, so a failing cpack is run only once and its log is reused
    // for every later message.
    bool m_debTried = false;
    // The built .deb path; empty if the build failed or did not leave exactly one package.
    QString m_deb;
    QString m_debLog;
    // What dpkg reports as the system architecture, used in the expected file name.
    QString m_architecture;
    // Empty until lintianReport runs lintian for the first time.
    std::optional<ToolRun> m_lintian;
};

void PackagingCheck::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    // A failure here stops the whole run, since no other check means anything without the install.
    const QString failure = installBuild(m_prefix.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QString PackagingCheck::installed(const QString &relativePath) const
{
    return m_prefix.filePath(relativePath);
}

void PackagingCheck::programIsInItsFolderWithARelativeLink()
{
    const QFileInfo program(installed(QStringLiteral("lib/tokalo/tokalo")));
    QVERIFY(program.isFile());
    QVERIFY(program.isExecutable());

    const QFileInfo link(installed(commandPath()));
    QVERIFY(link.isSymLink());
    // Reading the link's stored text proves it is relative; comparing canonical paths alone would
    // also pass for an absolute link.
    QCOMPARE(QString::fromStdString(std::filesystem::read_symlink(link.filePath().toStdString())),
             QStringLiteral("../lib/tokalo/tokalo"));
    QCOMPARE(link.canonicalFilePath(), program.canonicalFilePath());
}

void PackagingCheck::programHasNoRunPath()
{
    const QString program = installed(QStringLiteral("lib/tokalo/tokalo"));
    // The (NEEDED) check shows the dynamic section was actually printed, so the absence of RUNPATH
    // and RPATH is not just empty output.
    const ToolRun run = runTool(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), program});
    QVERIFY2(run.succeeded(), qPrintable(describe(QStringLiteral("readelf"), run)));
    QVERIFY2(run.output.contains(QStringLiteral("(NEEDED)")), qPrintable(run.output));
    QVERIFY2(!run.output.contains(QStringLiteral("(RUNPATH)")), qPrintable(run.output));
    QVERIFY2(!run.output.contains(QStringLiteral("(RPATH)")), qPrintable(run.output));
}

// The program finds its help file from its own path; started through a link, Qt must report
// the real file, not the link.
void PackagingCheck::applicationPathResolvesLinks()
{
    QTemporaryDir folder;
    const QString self = QCoreApplication::applicationFilePath();
    const QString link = folder.filePath(QStringLiteral("linked-check"));
    QVERIFY(QFile::link(self, link));

    // This binary, run through the link, reaches the PrintPathOption branch in main and prints
    // Qt's idea of its own path.
    const ToolRun run = runTool(link, {PrintPathOption});
    QVERIFY2(run.succeeded(), qPrintable(describe(link, run)));
    // The printed path must be the real file, not the link that was started.
    QCOMPARE(run.output.trimmed(), QFileInfo(self).canonicalFilePath());
}

void PackagingCheck::helpFileIsFoundFromTheInstalledLink()
{
    const QString link = installed(commandPath());
    // Resolving the command link first leads into lib/tokalo, where the help file is expected to
    // lie.
    const QString helpFile = HelpFile::pathBeside(QFileInfo(link).canonicalFilePath());
    QCOMPARE(helpFile,
             QFileInfo(installed(QStringLiteral("lib/tokalo"))).canonicalFilePath() + QStringLiteral("/tokalo.html"));
    QVERIFY(QFileInfo(helpFile).isFile());
    QVERIFY(QFileInfo(helpFile).size() > 0);
    // The guard fails if a help file also sits beside the link itself, which would let the check
    // above pass without the link being resolved.
    QVERIFY2(!QFile::exists(HelpFile::pathBeside(link)),
             "the command's folder holds a help file: the check above would pass without resolving the link");
}

void PackagingCheck::desktopEntryPassesValidation()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // A missing validator fails the check instead of skipping it.
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing (desktop-file-utils)");
    const ToolRun run = runTool(validator, {installed(DesktopEntryPath)});
    QVERIFY2(run.succeeded(), qPrintable(describe(validator, run)));
}

void PackagingCheck::desktopEntryKeys_data()
{
    // clang-format off
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("type") << "Type" << "Application";
    QTest::newRow("name") << "Name" << "Tokalo";
    QTest::newRow("name ja") << "Name[ja]" << "トカロ";
    QTest::newRow("generic name ja") << "GenericName[ja]" << "気泡シート";
    QTest::newRow("keywords ja") << "Keywords[ja]" << "気泡シート;気泡;緩衝材;泡;";
    QTest::newRow("command") << "Exec" << "tokalo";
    QTest::newRow("icon") << "Icon" << AppId;
    QTest::newRow("categories") << "Categories" << "Game;Amusement;";
    QTest::newRow("terminal") << "Terminal" << "false";
    QTest::newRow("window class") << "StartupWMClass" << "tokalo";
    // clang-format on
}

void PackagingCheck::desktopEntryKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const auto entry = readDesktopEntry(installed(DesktopEntryPath));
    // Checking for the key first makes a missing key report its name instead of comparing against
    // an empty value.
    QVERIFY2(entry.contains(key), qPrintable(key));
    QCOMPARE(entry.value(key), value);
}

void PackagingCheck::desktopEntryCommentsInBothLanguages()
{
    const auto entry = readDesktopEntry(installed(DesktopEntryPath));
    const QString english = entry.value(QStringLiteral("Comment"));
    const QString japanese = entry.value(QStringLiteral("Comment[ja]"));
    QVERIFY(!english.isEmpty());
    QVERIFY(!japanese.isEmpty());
    // Requires at least one hiragana, katakana or CJK ideograph in the Japanese comment.
    QVERIFY(japanese.contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"))));
}

// The desktop runs Exec from PATH, which holds the prefix's command folder.
void PackagingCheck::desktopEntryCommandIsTheInstalledLink()
{
    const auto entry = readDesktopEntry(installed(DesktopEntryPath));
    // The prefix's command folder is the only search path, just as PATH would resolve the entry's
    // Exec value on a desktop.
    const QString command = QStandardPaths::findExecutable(entry.value(QStringLiteral("Exec")),
                                                           {installed(commandFolder())});
    QVERIFY(!command.isEmpty());
    QCOMPARE(QFileInfo(command).canonicalFilePath(),
             QFileInfo(installed(QStringLiteral("lib/tokalo/tokalo"))).canonicalFilePath());
}

void PackagingCheck::metainfoPassesValidation()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    QVERIFY2(!validator.isEmpty(), "appstreamcli is missing (appstream)");
    // --no-net keeps the validator from making network requests.
    const ToolRun run = runTool(validator,
                                {QStringLiteral("validate"), QStringLiteral("--no-net"), installed(MetainfoPath)});
    QVERIFY2(run.succeeded(), qPrintable(describe(validator, run)));
}

void PackagingCheck::metainfoFields_data()
{
    // clang-format off
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    QTest::newRow("kind") << "component@type" << "desktop-application";
    QTest::newRow("id") << "component/id" << AppId;
    QTest::newRow("name") << "component/name" << "Tokalo";
    QTest::newRow("name ja") << "component/name[ja]" << "トカロ";
    QTest::newRow("launchable kind") << "component/launchable@type" << "desktop-id";
    QTest::newRow("launchable") << "component/launchable" << AppId + ".desktop";
    QTest::newRow("rating") << "component/content_rating@type" << "oars-1.1";
    QTest::newRow("license") << "component/project_license" << "MIT";
    QTest::newRow("metadata license") << "component/metadata_license" << "CC0-1.0";
    QTest::newRow("developer") << "component/developer_name" << "Tokalo Project";
    QTest::newRow("homepage kind") << "component/url@type" << "homepage";
    QTest::newRow("homepage") << "component/url" << "https://tokalo.example.org/";
    // The release version must equal the one given through the test's environment.
    QTest::newRow("release") << "component/releases/release@version" << version();
    // clang-format on
}

void PackagingCheck::metainfoFields()
{
    QFETCH(QString, path);
    QFETCH(QString, value);
    const auto metainfo = readMetainfo(installed(MetainfoPath));
    QVERIFY2(metainfo.contains(path), qPrintable(path));
    QCOMPARE(metainfo.value(path), value);
}

void PackagingCheck::metainfoSummaryInBothLanguages()
{
    const auto metainfo = readMetainfo(installed(MetainfoPath));
    QVERIFY(!metainfo.value(QStringLiteral("component/summary")).isEmpty());
    QVERIFY(!metainfo.value(QStringLiteral("component/summary[ja]")).isEmpty());
    // Non-empty when any paragraph under description carries text.
    QVERIFY(!metainfo.value(QStringLiteral("component/description/p")).isEmpty());
}

void PackagingCheck::iconIsDrawnInWholePixelBlocks_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

// Each pixel of the largest frame of icon 1 that fits a whole number of times becomes a
// solid block: sharp at every size, nothing smoothed.
void PackagingCheck::iconIsDrawnInWholePixelBlocks()
{
    QFETCH(int, size);
    const QIcon icon = ResourceCatalogue::icon(Icon::Program);
    int frameSize = 0;
    // Picks the widest frame whose width divides the target size evenly; for example, with 16 and
    // 32 px frames and a 48 px target, only 16 divides, so each frame pixel becomes a 3 × 3 block.
    for (const QSize &available : icon.availableSizes()) {
        if (size % available.width() == 0)
            frameSize = qMax(frameSize, available.width());
    }
    QVERIFY2(frameSize > 0, "icon 1 has no frame that fits this size");
    const QImage frame = icon.pixmap(QSize(frameSize, frameSize)).toImage().convertToFormat(QImage::Format_ARGB32);
    // Confirms the chosen frame really renders square at that size, since only widths were checked
    // above.
    QCOMPARE(frame.size(), QSize(frameSize, frameSize));

    const QString path = installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + AppId + ".png");
    const QImage file(path, "PNG");
    QVERIFY2(!file.isNull(), qPrintable(path));
    QCOMPARE(file.size(), QSize(size, size));
    QVERIFY(file.hasAlphaChannel());
    const QImage png = file.convertToFormat(QImage::Format_ARGB32);

    const int block = size / frameSize;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // With block 3, png pixels 0 to 2 on each axis are compared with frame pixel 0; the
            // first mismatch ends the test.
            if (!samePixel(png.pixel(x, y), frame.pixel(x / block, y / block)))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
        }
    }
}

// The validator checks the desktop entry, the metainfo and the icon together, as software
// centres read them.
void PackagingCheck::installedTreePassesValidation()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    QVERIFY2(!validator.isEmpty(), "appstreamcli is missing (appstream)");
    const ToolRun run = runTool(validator,
                                {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), m_prefix.path()});
    QVERIFY2(run.succeeded(), qPrintable(describe(validator, run)));
}

bool PackagingCheck::buildDebianPackage()
{
    // Later calls reuse the first result without running cpack again.
    if (m_debTried)
        return !m_deb.isEmpty();
    m_debTried = true;
    const QString cpack = qEnvironmentVariable("TOKALO_CPACK");
    const ToolRun run = runTool(cpack,
                                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                 buildFolder() + "/CPackConfig.cmake", QStringLiteral("-B"), m_debFolder.path()});
    // The log is kept even on success, so a later failure can still print what cpack said.
    m_debLog = describe(cpack, run);
    const QStringList debs = QDir(m_debFolder.path()).entryList({QStringLiteral("*.deb")});
    // Success needs both a zero exit and exactly one .deb in the folder.
    if (run.succeeded() && debs.size() == 1)
        m_deb = m_debFolder.filePath(debs.first());
    // Queried even when the build failed, so the architecture is always set once an attempt has
    // been made.
    const ToolRun dpkg = runTool(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    m_architecture = dpkg.output.trimmed();
    return !m_deb.isEmpty();
}

QString PackagingCheck::debField(const QString &field)
{
    // A missing field gives empty output, so the comparison fails rather than the call.
    return runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, field}).output.trimmed();
}

void PackagingCheck::debianPackageFileName()
{
    QVERIFY2(buildDebianPackage(), qPrintable(m_debLog));
    // For example, the expected name is tokalo_<version>_<architecture>.deb.
    QCOMPARE(QFileInfo(m_deb).fileName(), QStringLiteral("tokalo_%1_%2.deb").arg(version(), m_architecture));
}

void PackagingCheck::debianPackageFields_data()
{
    // clang-format off
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("package") << "Package" << "tokalo";
    QTest::newRow("version") << "Version" << version();
    QTest::newRow("section") << "Section" << "games";
    QTest::newRow("maintainer") << "Maintainer" << "Tokalo Project <tokalo@example.org>";
    QTest::newRow("homepage") << "Homepage" << "https://tokalo.example.org/";
    // clang-format on
}

void PackagingCheck::debianPackageFields()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QVERIFY2(buildDebianPackage(), qPrintable(m_debLog));
    QCOMPARE(debField(field), value);
}

void PackagingCheck::debianPackageDepends_data()
{
    QTest::addColumn<QString>("package");
    for (const char *package : {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libsdl2-2.0-0",
                                "libvorbisfile3", "libasound2", "fonts-ipafont-gothic", "fonts-liberation2",
                                "sound-theme-freedesktop", "qt6-translations-l10n"})
        QTest::newRow(package) << QString::fromLatin1(package);
}

void PackagingCheck::debianPackageDepends()
{
    QFETCH(QString, package);
    QVERIFY2(buildDebianPackage(), qPrintable(m_debLog));
    const QString depends = debField(QStringLiteral("Depends"));
    // Comparing bare names lets version limits and alternatives in the field pass.
    QVERIFY2(dependencyNames(depends).contains(package), qPrintable(depends));
}

// One channel is all the program plays: a mixer library would bring codecs it never calls.
void PackagingCheck::debianPackageLeavesOutTheMixer_data()
{
    QTest::addColumn<QString>("package");
    for (const char *package : {"libsdl2-mixer-2.0-0", "libfluidsynth3", "libmodplug1"})
        QTest::newRow(package) << QString::fromLatin1(package);
}

void PackagingCheck::debianPackageLeavesOutTheMixer()
{
    QFETCH(QString, package);
    QVERIFY2(buildDebianPackage(), qPrintable(m_debLog));
    const QString depends = debField(QStringLiteral("Depends"));
    QVERIFY2(!dependencyNames(depends).contains(package), qPrintable(depends));
}

void PackagingCheck::debianPackageContents_data()
{
    // clang-format off
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("linkTarget");
    // The modes are written exactly as dpkg-deb -c prints them; only the command row expects a
    // link target.
    QTest::newRow("program") << "./usr/lib/tokalo/tokalo" << "-rwxr-xr-x" << "";
    QTest::newRow("program module") << "./usr/lib/tokalo/modules/tokalo-app.so" << "-rw-r--r--" << "";
    QTest::newRow("command") << "./usr/games/tokalo" << "lrwxrwxrwx" << "../lib/tokalo/tokalo";
    QTest::newRow("help") << "./usr/lib/tokalo/tokalo.html" << "-rw-r--r--" << "";
    // Package paths start with ./usr/ since the package installs below /usr.
    QTest::newRow("desktop entry") << "./usr/" + DesktopEntryPath << "-rw-r--r--" << "";
    QTest::newRow("metainfo") << "./usr/" + MetainfoPath << "-rw-r--r--" << "";
    QTest::newRow("copyright") << "./usr/share/doc/tokalo/copyright" << "-rw-r--r--" << "";
    QTest::newRow("changelog") << "./usr/share/doc/tokalo/changelog.gz" << "-rw-r--r--" << "";
    QTest::newRow("manual page") << "./usr/share/man/man6/tokalo.6.gz" << "-rw-r--r--" << "";
    QTest::newRow("lintian overrides") << "./usr/share/lintian/overrides/tokalo" << "-rw-r--r--" << "";
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QTest::addRow("icon %d", size)
            << QStringLiteral("./usr/share/icons/hicolor/%1x%1/apps/").arg(size) + AppId + ".png"
            << "-rw-r--r--" << "";
    }
    // clang-format on
}

void PackagingCheck::debianPackageContents()
{
    QFETCH(QString, path);
    QFETCH(QString, mode);
    QFETCH(QString, linkTarget);
    QVERIFY2(buildDebianPackage(), qPrintable(m_debLog));
    const ToolRun listing = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_deb});
    const auto entries = parseDebContents(listing.output);
    QVERIFY2(entries.contains(path), qPrintable(listing.output));
    QCOMPARE(entries.value(path).mode, mode);
    QCOMPARE(entries.value(path).linkTarget, linkTarget);
}

void PackagingCheck::debianPackageFilesBelongToRoot()
{
    QVERIFY2(buildDebianPackage(), qPrintable(m_debLog));
    const ToolRun listing = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_deb});
    const auto entries = parseDebContents(listing.output);
    QVERIFY(!entries.isEmpty());
    // Every packaged entry, directories included, must be owned by root/root.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        QVERIFY2(it->owner == QLatin1String("root/root"), qPrintable(it.key() + " " + it->owner));
}

// man's own check, as Debian's lintian runs it: groff warnings go to stderr.
void PackagingCheck::manualPageFormatsWithoutWarnings()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // A fixed locale and width make the formatting the same on every machine.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    const ToolRun run = runTool(QStringLiteral("man"),
                                {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                 QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"),
                                 installed(ManualPage)},
                                environment);
    QVERIFY2(run.succeeded(), qPrintable(describe(QStringLiteral("man"), run)));
    // Warnings from --warnings reach stderr, so any text there fails the check even when man exits
    // 0.
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
    QVERIFY(!run.output.isEmpty());
}

QString PackagingCheck::manualPageText()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Wide enough that no line breaks or hyphenates inside a phrase.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("500"));
    return runTool(QStringLiteral("man"),
                   {QStringLiteral("-l"), QStringLiteral("-P"), QStringLiteral("cat"), installed(ManualPage)},
                   environment)
        .output;
}

void PackagingCheck::manualPageDescribes_data()
{
    QTest::addColumn<QString>("text");
    // Each row is a phrase that must appear verbatim in the formatted page.
    QTest::newRow("name") << "tokalo - a sheet of bubble wrap to pop";
    QTest::newRow("synopsis") << "tokalo [/MES:number]";
    QTest::newRow("advice option") << "/MES:number";
    QTest::newRow("help") << "--help";
    QTest::newRow("version") << "--version";
    QTest::newRow("settings file") << "~/.config/Vantrel.ini";
    QTest::newRow("settings keys") << "TokaloCount";
    QTest::newRow("language key") << "False for the Japanese interface, True for any other.";
    QTest::newRow("locale key") << "zh_CN or ko";
    QTest::newRow("help file") << "/usr/lib/tokalo/tokalo.html";
    QTest::newRow("keys") << "KEYS";
    QTest::newRow("space") << "Space";
    QTest::newRow("wring") << "Ctrl+W";
    QTest::newRow("files") << "FILES";
    QTest::newRow("exit status") << "1 when no display can be opened";
    QTest::newRow("release") << "Tokalo " + version();
}

void PackagingCheck::manualPageDescribes()
{
    QFETCH(QString, text);
    const QString page = manualPageText();
    QVERIFY2(page.contains(text), qPrintable(text + "\n--- not in ---\n" + page));
}

// One entry per release, the newest first, and it names the version being packaged.
void PackagingCheck::changelogTopEntryIsThisRelease()
{
    // gzip -dc writes the uncompressed text to stdout, which is saved to a file because
    // dpkg-parsechangelog reads it from one with -l.
    const ToolRun unpacked = runTool(QStringLiteral("gzip"),
                                     {QStringLiteral("-dc"),
                                      installed(QStringLiteral("share/doc/tokalo/changelog.gz"))});
    QVERIFY2(unpacked.succeeded(), qPrintable(describe(QStringLiteral("gzip"), unpacked)));
    QTemporaryDir folder;
    QFile changelog(folder.filePath(QStringLiteral("changelog")));
    QVERIFY(changelog.open(QIODevice::WriteOnly));
    changelog.write(unpacked.output.toUtf8());
    changelog.close();

    const auto parse = [&](const QStringList &options) {
        return runTool(QStringLiteral("dpkg-parsechangelog"),
                       QStringList{QStringLiteral("-l"), changelog.fileName()} + options);
    };
    const ToolRun top = parse({QStringLiteral("-S"), QStringLiteral("Version")});
    // Any stderr text fails the check, even when the exit code is zero.
    QVERIFY2(top.succeeded() && top.errors.isEmpty(), qPrintable(describe(QStringLiteral("dpkg-parsechangelog"), top)));
    QCOMPARE(top.output.trimmed(), version());
    QCOMPARE(parse({QStringLiteral("-S"), QStringLiteral("Source")}).output.trimmed(), QStringLiteral("tokalo"));

    // --all lists every entry's version, newest first.
    const QStringList versions = parse({QStringLiteral("--all"), QStringLiteral("-S"), QStringLiteral("Version")})
                                     .output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!versions.isEmpty());
    // A set the same size as the list means no version appears twice.
    QCOMPARE(QSet<QString>(versions.cbegin(), versions.cend()).size(), versions.size());
}

const ToolRun &PackagingCheck::lintianReport()
{
    // Runs lintian once and serves both lintian slots and every data row from the cache; callers
    // build the package first, so m_deb is set by then.
    if (!m_lintian) {
        m_lintian = runTool(QStringLiteral("lintian"),
                            {QStringLiteral("--pedantic"), QStringLiteral("--info"),
                             QStringLiteral("--no-tag-display-limit"), m_deb});
    }
    return *m_lintian;
}

// Debian's own checker: no error and no warning, pedantic ones included.
void PackagingCheck::debianPackagePassesLintian()
{
    if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        QSKIP("lintian is not installed");
    QVERIFY2(buildDebianPackage(), qPrintable(m_debLog));
    const ToolRun &report = lintianReport();
    // A non-zero exit is accepted, since the verdict comes from the report lines; only -1, meaning
    // a crash or timeout in runTool, fails here.
    QVERIFY2(report.finished && report.exitCode >= 0, qPrintable(describe(QStringLiteral("lintian"), report)));
    const QStringList lines = report.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Lines starting with E: or W: are errors and warnings; other levels, such as information
    // notes, are left to lintianDoesNotReport.
    const QStringList faults = lines.filter(QRegularExpression(QStringLiteral("^[EW]: ")));
    QVERIFY2(faults.isEmpty(), qPrintable(report.output));
}

// The notes lintian gives at its information level that a Debian build would not earn.
void PackagingCheck::lintianDoesNotReport_data()
{
    QTest::addColumn<QString>("tag");
    for (const char *tag :
         {"no-changelog", "package-section-games-but-contains-no-game", "no-manual-page", "hardening-no-relro",
          "hardening-no-bindnow", "hardening-no-fortify-functions", "binary-has-unneeded-section",
          "unstripped-binary-or-object", "package-contains-timestamped-gzip", "groff-message"})
        QTest::newRow(tag) << QString::fromLatin1(tag);
}

void PackagingCheck::lintianDoesNotReport()
{
    QFETCH(QString, tag);
    if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        QSKIP("lintian is not installed");
    QVERIFY2(buildDebianPackage(), qPrintable(m_debLog));
    const ToolRun &report = lintianReport();
    QVERIFY2(report.finished, qPrintable(describe(QStringLiteral("lintian"), report)));
    // Looks for report lines of the form "<level>: tokalo: <tag>".
    QVERIFY2(!report.output.contains(QStringLiteral(": tokalo: ") + tag), qPrintable(report.output));
}

int main(int argc, char **argv)
{
    // The application object comes first: applicationFilePath and the icon rendering both need it.
    QApplication app(argc, argv);
    // Handled before qExec, so a run through the link prints the path and exits without running
    // any test.
    if (app.arguments().value(1) == PrintPathOption) {
        QTextStream(stdout) << QCoreApplication::applicationFilePath() << '\n';
        return 0;
    }
    PackagingCheck check;
    return QTest::qExec(&check, argc, argv);
}

#include "packaging_check.moc"
