#include "storefiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

struct Run
{
    int status = -1;
    QByteArray out;
    QString err;
};

// A CSV as RFC 4180 reads it: fields split at commas outside quotes, rows
// at CR LF outside quotes, "" inside quotes one quote.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows{{}};
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted && c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
            field += u'"';
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u',') {
            rows.last() << field;
            field.clear();
        } else if (!quoted && c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            rows.last() << field;
            field.clear();
            rows << QStringList();
            ++i;
        } else {
            field += c;
        }
    }
    rows.removeLast(); // after the last CR LF
    return rows;
}

} // namespace

class TestHanaRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void helpVersionAndUsage_data();
    void helpVersionAndUsage();
    void namesAreRefusedWithOneLine_data();
    void namesAreRefusedWithOneLine();
    void learnersAreListedRenamedAndRemoved();
    void namesRoundTripThroughTheCsv();
    void readingAMissingStoreMakesNone();
    void twoWritersAtOnceLoseNothing();
    void aKilledWriterKeepsEveryJudgedAnswer();
    void aStoreThatCannotBeUsedEndsWithStatusOne();
    void aFullDiskLeavesTheStoreAsItWas();
    void aServerAddressWithAPasswordIsRefusedUnshown();

private:
    Run run(const QStringList &arguments);
    Run write(const QString &name, int count);
    QString store() const { return m_home->filePath(QStringLiteral("data/hana/records.sqlite")); }

    std::unique_ptr<QTemporaryDir> m_home;
};

void TestHanaRecords::init()
{
    m_home = std::make_unique<QTemporaryDir>();
}

Run TestHanaRecords::run(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_home->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_home->filePath(QStringLiteral("etc")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HANA_RECORDS_PATH), arguments);
    if (!process.waitForFinished(30000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

Run TestHanaRecords::write(const QString &name, int count)
{
    QProcess process;
    process.start(QStringLiteral(RECORD_WRITER_PATH), {store(), name, QString::number(count)});
    if (!process.waitForFinished(60000))
        process.kill();
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

void TestHanaRecords::helpVersionAndUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // on stdout for 0, on stderr otherwise
    QTest::newRow("help names the window without an action")
        << QStringList{"--help"} << 0 << "「花の図鑑のきろく」";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--records[=FILE]";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "hana-records ";
    QTest::newRow("unknown option") << QStringList{"--erase"} << 2 << "--erase";
    QTest::newRow("two actions") << QStringList{"--list", "--csv", "-"} << 2 << "一緒に";
    QTest::newRow("a mark without adding") << QStringList{"--list", "--mark", "3"} << 2 << "--mark";
    QTest::newRow("rename without the new name")
        << QStringList{"--rename", "a"} << 2 << "新しい名前";
    QTest::newRow("an argument too many") << QStringList{"--list", "x"} << 2 << "x";
    QTest::newRow("add without a name") << QStringList{"--add"} << 2 << "--add";
    QTest::newRow("a mark that is no flower")
        << QStringList{"--add", "a", "--mark", "61"} << 2 << "1 から 60";
    QTest::newRow("a mark that is no number")
        << QStringList{"--add", "a", "--mark", "three"} << 2 << "1 から 60";
    QTest::newRow("init on a file") << QStringList{"--init"} << 2 << "--init";
    QTest::newRow("remove a learner nobody is") << QStringList{"--remove", "だれ"} << 2 << "だれ";
}

void TestHanaRecords::helpVersionAndUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, said);
    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    const QString text = status == 0 ? QString::fromUtf8(result.out) : result.err;
    QVERIFY2(text.contains(said), qPrintable(text));
    if (status != 0) {
        QCOMPARE(result.err.count(u'\n'), 1);
        QVERIFY(result.out.isEmpty());
    }
}

void TestHanaRecords::namesAreRefusedWithOneLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said");
    QTest::newRow("empty") << ""
                           << "空";
    QTest::newRow("spaces only") << "　 "
                                 << "空";
    QTest::newRow("a tab") << "ゆ\tき"
                           << "制御文字";
    QTest::newRow("a line break") << "ゆ\nき"
                                  << "制御文字";
    QTest::newRow("an escape") << "\x1b[31mゆき"
                               << "制御文字";
    QTest::newRow("21 kanji") << QString(21, QChar(0x82b1)) << "20 文字";
    QTest::newRow("taken") << "ゆき"
                           << "もう使われています";
    QTest::newRow("taken once composed")
        << QString::fromUtf8("ゆき").normalized(QString::NormalizationForm_D)
        << "もう使われています";
}

void TestHanaRecords::namesAreRefusedWithOneLine()
{
    QFETCH(QString, name);
    QFETCH(QString, said);
    QCOMPARE(run({QStringLiteral("--add"), QStringLiteral("ゆき")}).status, 0);
    const QByteArray before = fileBytes(store());
    Run result = run({QStringLiteral("--add"), name});
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains(said), qPrintable(result.err));
    QCOMPARE(result.err.count(u'\n'), 1);
    QCOMPARE(fileBytes(store()), before);
    // The same rules hold for a new name.
    if (said != u"もう使われています") {
        result = run({QStringLiteral("--rename"), QStringLiteral("ゆき"), name});
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.contains(said), qPrintable(result.err));
    }
}

void TestHanaRecords::learnersAreListedRenamedAndRemoved()
{
    QCOMPARE(run({QStringLiteral("--add"), QStringLiteral("ゆき")}).status, 0);
    QCOMPARE(run({QStringLiteral("--add"), QStringLiteral("はると"), QStringLiteral("--mark"),
                  QStringLiteral("42")})
                 .status,
             0);
    // A learner without a mark takes the first flower nobody has.
    QCOMPARE(run({QStringLiteral("--add"), QStringLiteral("そら")}).status, 0);
    QVERIFY(write(QStringLiteral("はると"), 25).status == 0);
    QCOMPARE(QString::fromUtf8(run({QStringLiteral("--list")}).out),
             QStringLiteral("そら\tしるし 2\t答え 0 件\n"
                            "はると\tしるし 42\t答え 25 件\n"
                            "ゆき\tしるし 1\t答え 0 件\n"));
    Run result =
        run({QStringLiteral("--rename"), QStringLiteral("はると"), QStringLiteral("はる")});
    QCOMPARE(result.status, 0);
    result = run({QStringLiteral("--remove"), QStringLiteral("はる")});
    QCOMPARE(result.status, 0);
    QVERIFY2(QString::fromUtf8(result.out)
                 .contains(QStringLiteral("「はる」と、その答え 25 件を消しました")),
             result.out.constData());
    QCOMPARE(QString::fromUtf8(run({QStringLiteral("--list")}).out),
             QStringLiteral("そら\tしるし 2\t答え 0 件\n"
                            "ゆき\tしるし 1\t答え 0 件\n"));
    // Nothing of theirs is left in the file.
    QVERIFY(!fileBytes(store()).contains(QStringLiteral("はる").toUtf8()));
    QCOMPARE(run({QStringLiteral("--csv"), QStringLiteral("-")}).out.count('\n'), 1);
}

void TestHanaRecords::namesRoundTripThroughTheCsv()
{
    const QStringList names{
        QStringLiteral("\"ゆき\""),
        QStringLiteral("O'Brien, Jr."),
        QStringLiteral("x'; DROP TABLE a;--"),
        QStringLiteral("🌸👨‍👩‍👧🇯🇵"),
        QString(20, QChar(0x82b1)), // 20 kanji
        QStringLiteral("はな　こ"),
    };
    for (const QString &name : names) {
        const Run added = run({QStringLiteral("--add"), name});
        QVERIFY2(added.status == 0, qPrintable(added.err));
        QCOMPARE(write(name, 3).status, 0);
    }
    const QString csv = m_home->filePath(QStringLiteral("answers.csv"));
    QCOMPARE(run({QStringLiteral("--csv"), csv}).status, 0);
    const QByteArray bytes = fileBytes(csv);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = parseCsv(QString::fromUtf8(bytes.mid(3)));
    QCOMPARE(rows.size(), 1 + names.size() * 3);
    QCOMPARE(rows.first().mid(0, 8), (QStringList{"learner", "entry", "name", "answer", "correct",
                                                  "answered_at", "game", "kind"}));
    QSet<QString> seen;
    for (const QStringList &row : rows.mid(1)) {
        QCOMPARE(row.size(), rows.first().size());
        seen << row.at(0);
        QVERIFY(row.at(4) == u"0" || row.at(4) == u"1");
        QVERIFY(QDateTime::fromString(row.at(5), Qt::ISODateWithMs).isValid());
        QVERIFY(row.at(5).endsWith(u'Z'));
        QCOMPARE(row.at(7), QStringLiteral("full"));
    }
    QCOMPARE(seen, QSet<QString>(names.begin(), names.end()));
    // The first answer of each: entry 1, the tile of entry 1, wrong.
    const QStringList first = rows.at(1);
    QCOMPARE(first.mid(1, 3), (QStringList{"1", "あさがお", "あさがお"}));
    QCOMPARE(first.at(4), QStringLiteral("0"));
    QCOMPARE(run({QStringLiteral("--csv"), QStringLiteral("-")}).out, bytes);
    // The learners' table is still there, with all of them.
    QCOMPARE(QString::fromUtf8(run({QStringLiteral("--list")}).out).count(u'\n'), names.size());
}

void TestHanaRecords::readingAMissingStoreMakesNone()
{
    Run result = run({QStringLiteral("--list")});
    QCOMPARE(result.status, 0);
    result = run({QStringLiteral("--csv"), QStringLiteral("-")});
    QCOMPARE(result.status, 0);
    QCOMPARE(parseCsv(QString::fromUtf8(result.out.mid(3))).size(), 1);
    QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral("data"))));
    result = run({QStringLiteral("--csv"), m_home->filePath(QStringLiteral("no/such/a.csv"))});
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.contains(QStringLiteral("no/such/a.csv")), qPrintable(result.err));
}

void TestHanaRecords::twoWritersAtOnceLoseNothing()
{
    QCOMPARE(run({QStringLiteral("--add"), QStringLiteral("ゆき")}).status, 0);
    QCOMPARE(run({QStringLiteral("--add"), QStringLiteral("はると")}).status, 0);
    constexpr int Answers = 300;
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(RECORD_WRITER_PATH),
                {store(), QStringLiteral("ゆき"), QString::number(Answers)});
    second.start(QStringLiteral(RECORD_WRITER_PATH),
                 {store(), QStringLiteral("はると"), QString::number(Answers)});
    for (QProcess *writer : {&first, &second}) {
        QVERIFY(writer->waitForFinished(120000));
        QVERIFY2(writer->exitCode() == 0, writer->readAllStandardError().constData());
    }
    const QString list = QString::fromUtf8(run({QStringLiteral("--list")}).out);
    QVERIFY2(list.contains(QStringLiteral("はると\tしるし 2\t答え %1 件").arg(Answers)),
             qPrintable(list));
    QVERIFY2(list.contains(QStringLiteral("ゆき\tしるし 1\t答え %1 件").arg(Answers)),
             qPrintable(list));
}

void TestHanaRecords::aKilledWriterKeepsEveryJudgedAnswer()
{
    QCOMPARE(run({QStringLiteral("--add"), QStringLiteral("ゆき")}).status, 0);
    QProcess writer;
    writer.start(QStringLiteral(RECORD_WRITER_PATH),
                 {store(), QStringLiteral("ゆき"), QStringLiteral("100000")});
    QByteArray judged;
    while (judged.count('\n') < 40 && writer.waitForReadyRead(30000))
        judged += writer.readAllStandardOutput();
    ::kill(pid_t(writer.processId()), SIGKILL);
    QVERIFY(writer.waitForFinished(30000));
    judged += writer.readAllStandardOutput();
    const int told = judged.trimmed().split('\n').last().toInt();
    QVERIFY(told >= 40);
    // Every answer judged was kept; at most the one under way when the
    // writer was killed is there too.
    const QString list = QString::fromUtf8(run({QStringLiteral("--list")}).out);
    const int kept = list.section(QStringLiteral("答え "), 1).section(u' ', 0, 0).toInt();
    QVERIFY2(kept == told || kept == told + 1, qPrintable(list + QString::number(told)));
}

void TestHanaRecords::aStoreThatCannotBeUsedEndsWithStatusOne()
{
    QVERIFY(QDir().mkpath(QFileInfo(store()).path()));
    QFile file(store());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("SQLite format 3\0but not really a database at all");
    file.close();
    const QByteArray before = fileBytes(store());
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("--list")},
          QStringList{QStringLiteral("--add"), QStringLiteral("ゆき")},
          QStringList{QStringLiteral("--csv"), QStringLiteral("-")}}) {
        const Run result = run(arguments);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err.count(u'\n'), 1);
        QVERIFY2(result.err.contains(store()) && result.err.contains(QStringLiteral("こわれて")),
                 qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
    }
    QCOMPARE(fileBytes(store()), before);
}

// A small file system of its own, filled up, in a user and mount namespace
// (unshare), as an unprivileged user may make one.
void TestHanaRecords::aFullDiskLeavesTheStoreAsItWas()
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty() ||
        QProcess::execute(unshare, {QStringLiteral("-rm"), QStringLiteral("true")}) != 0)
        QSKIP("unshare cannot make a user and mount namespace here");
    const QString script = QStringLiteral(R"(set -e
disk=$1; tool=$2; writer=$3
mount -t tmpfs -o size=256k tmpfs "$disk"
export XDG_DATA_HOME="$disk/data"
"$tool" --add ゆき >/dev/null
"$writer" "$disk/data/hana/records.sqlite" ゆき 5
cp "$disk/data/hana/records.sqlite" "$disk/before"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
set +e
"$tool" --add はると 2>&1; echo "add $?"
"$writer" "$disk/data/hana/records.sqlite" ゆき 50 2>&1; echo "write $?"
rm "$disk/filler"
cmp -s "$disk/before" "$disk/data/hana/records.sqlite" && echo same
"$tool" --list
)");
    const QString disk = m_home->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    QProcess process;
    process.start(unshare, {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                            script, QStringLiteral("sh"), disk, QStringLiteral(HANA_RECORDS_PATH),
                            QStringLiteral(RECORD_WRITER_PATH)});
    QVERIFY(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(process.exitCode() == 0,
             qPrintable(out + QString::fromUtf8(process.readAllStandardError())));
    QVERIFY2(out.contains(QStringLiteral("add 1\n")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("write 1\n")), qPrintable(out));
    QVERIFY2(out.count(QStringLiteral("ディスクがいっぱい")) == 2, qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("この回は記録をとりません")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("same\n")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("ゆき\tしるし 1\t答え 5 件")), qPrintable(out));
}

// Refused before any server is asked, so no server is needed.
void TestHanaRecords::aServerAddressWithAPasswordIsRefusedUnshown()
{
    for (const QString &address : {QStringLiteral("postgresql://sensei:geheim@school/hana"),
                                   QStringLiteral("postgres://school/hana?password=geheim")}) {
        for (const QStringList &action :
             {QStringList{QStringLiteral("--list")}, QStringList{QStringLiteral("--init")},
              QStringList{QStringLiteral("--add"), QStringLiteral("ゆき")},
              QStringList{QStringLiteral("--csv"), QStringLiteral("-")}}) {
            const Run result = run(QStringList{QStringLiteral("--records=") + address} + action);
            QCOMPARE(result.status, 1);
            QCOMPARE(result.err.count(u'\n'), 1);
            QVERIFY2(result.err.contains(QStringLiteral("~/.pgpass")) &&
                         result.err.contains(QStringLiteral("school/hana")) &&
                         !result.err.contains(QStringLiteral("geheim")),
                     qPrintable(result.err));
            QVERIFY(result.out.isEmpty());
        }
    }
    QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral("data"))));
}

QTEST_GUILESS_MAIN(TestHanaRecords)
#include "tst_hanarecords.moc"
