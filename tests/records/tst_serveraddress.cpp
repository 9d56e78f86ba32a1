#include "records/serveraddress.h"

#include <QMultiMap>
#include <QTest>

namespace {

// The options as libpq reads them: key=value pairs split at semicolons.
QMultiMap<QString, QString> optionsOf(const ServerAddress &address)
{
    QMultiMap<QString, QString> options;
    for (const QString &option : address.connectOptions().split(u';'))
        options.insert(option.section(u'=', 0, 0), option.section(u'=', 1));
    return options;
}

} // namespace

class TestServerAddress : public QObject
{
    Q_OBJECT

private slots:
    void serverAddressesAreToldFromFiles();
    void goodAddressesAreRead_data();
    void goodAddressesAreRead();
    void badAddressesAreRefused_data();
    void badAddressesAreRefused();
    void connectingAlwaysGivesUpAfterTwoSeconds_data();
    void connectingAlwaysGivesUpAfterTwoSeconds();
    void aPasswordIsNeverShown_data();
    void aPasswordIsNeverShown();
};

void TestServerAddress::serverAddressesAreToldFromFiles()
{
    QVERIFY(ServerAddress::isServer(QStringLiteral("postgresql://school/hana")));
    QVERIFY(ServerAddress::isServer(QStringLiteral("postgres:///hana")));
    QVERIFY(!ServerAddress::isServer(QStringLiteral("records.sqlite")));
    QVERIFY(!ServerAddress::isServer(QStringLiteral("/home/a/postgresql://b")));
    QVERIFY(!ServerAddress::isServer(QStringLiteral("postgresql:/school/hana")));
}

void TestServerAddress::goodAddressesAreRead_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QStringList>("options"); // key=value as passed on, besides the fixed ones

    QTest::newRow("all parts") << "postgresql://sensei@school.example:5433/hana"
                               << "sensei"
                               << "school.example" << 5433 << "hana" << QStringList{};
    QTest::newRow("the short scheme") << "postgres://pc@10.0.0.5/hana"
                                      << "pc"
                                      << "10.0.0.5" << -1 << "hana" << QStringList{};
    QTest::newRow("an IPv6 host with a port") << "postgresql://[2001:db8::1]:5432/hana"
                                              << ""
                                              << "2001:db8::1" << 5432 << "hana" << QStringList{};
    QTest::newRow("a socket folder as host")
        << "postgresql://%2Fvar%2Frun%2Fpostgresql/hana"
        << ""
        << "/var/run/postgresql" << -1 << "hana" << QStringList{};
    QTest::newRow("the default host") << "postgresql:///hana"
                                      << ""
                                      << "" << -1 << "hana" << QStringList{};
    QTest::newRow("only a user") << "postgresql://sensei@"
                                 << "sensei"
                                 << "" << -1 << "" << QStringList{};
    QTest::newRow("nothing but the scheme") << "postgresql://"
                                            << ""
                                            << "" << -1 << "" << QStringList{};
    QTest::newRow("percent-encoded user and database")
        << "postgresql://%E5%85%88%E7%94%9F@school/%E8%8A%B1"
        << "先生"
        << "school" << -1 << "花" << QStringList{};
    QTest::newRow("a service") << "postgresql:///?service=school"
                               << ""
                               << "" << -1 << "" << QStringList{"service='school'"};
    QTest::newRow("several keys")
        << "postgresql://school/hana?sslmode=require&application_name=hana%20pc"
        << ""
        << "school" << -1 << "hana"
        << QStringList{"sslmode='require'", "application_name='hana pc'"};
    QTest::newRow("a quote and a backslash in a value")
        << "postgresql://school/hana?application_name=it's%5Cmine"
        << ""
        << "school" << -1 << "hana" << QStringList{"application_name='it\\'s\\\\mine'"};
}

void TestServerAddress::goodAddressesAreRead()
{
    QFETCH(QString, uri);
    QFETCH(QString, user);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, database);
    QFETCH(QStringList, options);
    QString problem;
    const std::optional<ServerAddress> address = ServerAddress::parse(uri, problem);
    QVERIFY2(address, qPrintable(problem));
    QCOMPARE(address->uri(), uri);
    QCOMPARE(address->user(), user);
    QCOMPARE(address->host(), host);
    QCOMPARE(address->port(), port);
    QCOMPARE(address->database(), database);
    const QStringList given = address->connectOptions().split(u';');
    for (const QString &option : options)
        QVERIFY2(given.contains(option), qPrintable(address->connectOptions()));
}

void TestServerAddress::badAddressesAreRefused_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("said");
    const QString password = QStringLiteral("~/.pgpass");
    QTest::newRow("a password after the user")
        << "postgresql://sensei:geheim@school/hana" << password;
    QTest::newRow("a question mark in the password")
        << "postgresql://sensei:ge?heim@school/hana" << password;
    QTest::newRow("an empty password") << "postgresql://sensei:@school/hana" << password;
    QTest::newRow("a password key")
        << "postgresql://school/hana?sslmode=require&password=geheim" << password;
    QTest::newRow("a password key without a value")
        << "postgresql://school/hana?password" << password;
    QTest::newRow("a percent-encoded password key")
        << "postgresql://school/hana?pass%77ord=geheim" << password;
    QTest::newRow("a port too high") << "postgresql://school:65536/hana"
                                     << "65536";
    QTest::newRow("a port that is no number") << "postgresql://school:pg/hana"
                                              << "postgresql://ユーザー@ホスト";
    QTest::newRow("a port too long") << "postgresql://school:543210/hana"
                                     << "postgresql://ユーザー@ホスト";
    QTest::newRow("a key in capitals") << "postgresql://school/hana?SSLMODE=require"
                                       << "SSLMODE";
    QTest::newRow("a key with a dash") << "postgresql://school/hana?ssl-mode=require"
                                       << "ssl-mode";
    QTest::newRow("a key with a quote") << "postgresql://school/hana?a'b=1"
                                        << "a'b";
    QTest::newRow("a semicolon in a value")
        << "postgresql://school/hana?application_name=a;host=elsewhere"
        << "application_name";
    QTest::newRow("an encoded semicolon in a value")
        << "postgresql://school/hana?application_name=a%3Bhost=elsewhere"
        << "application_name";
    // libpq reads its options as C strings: a NUL would cut them short.
    QTest::newRow("a NUL in a value")
        << QStringLiteral("postgresql:///hana?host=/tmp") + QChar(0) + "connect_timeout=99"
        << "host";
    QTest::newRow("an encoded line break in the database") << "postgresql://school/ha%0Ana"
                                                           << "制御文字";
    QTest::newRow("another scheme") << "mysql://school/hana"
                                    << "postgresql://ユーザー@ホスト";
    QTest::newRow("one slash") << "postgresql:/hana"
                               << "postgresql://ユーザー@ホスト";
    QTest::newRow("a file") << "/var/lib/hana/records.sqlite"
                            << "postgresql://ユーザー@ホスト";
}

void TestServerAddress::badAddressesAreRefused()
{
    QFETCH(QString, uri);
    QFETCH(QString, said);
    QString problem;
    QVERIFY(!ServerAddress::parse(uri, problem));
    QVERIFY2(problem.contains(said), qPrintable(problem));
    QVERIFY(!problem.contains(QStringLiteral("geheim")));
}

void TestServerAddress::connectingAlwaysGivesUpAfterTwoSeconds_data()
{
    QTest::addColumn<QString>("uri");
    QTest::newRow("no timeout asked") << "postgresql://school/hana";
    QTest::newRow("a longer timeout asked") << "postgresql://school/hana?connect_timeout=60";
    QTest::newRow("no timeout at all asked") << "postgresql://school/hana?connect_timeout=0";
    QTest::newRow("asked between other keys")
        << "postgresql://school/hana?sslmode=require&connect_timeout=30&application_name=hana";
}

void TestServerAddress::connectingAlwaysGivesUpAfterTwoSeconds()
{
    QFETCH(QString, uri);
    QString problem;
    const std::optional<ServerAddress> address = ServerAddress::parse(uri, problem);
    QVERIFY2(address, qPrintable(problem));
    QCOMPARE(optionsOf(*address).values(QStringLiteral("connect_timeout")), QStringList{"2"});
}

void TestServerAddress::aPasswordIsNeverShown_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("kept"); // what the address still shows
    QTest::newRow("after the user") << "postgresql://sensei:geheim@school/hana"
                                    << "sensei";
    QTest::newRow("after the user, encoded") << "postgresql://sensei:ge%40heim@school:5433/hana"
                                             << "school:5433/hana";
    QTest::newRow("a question mark in the password") << "postgresql://sensei:ge?heim@school/hana"
                                                     << "@school/hana";
    QTest::newRow("a key first") << "postgresql://school/hana?password=geheim&sslmode=require"
                                 << "sslmode=require";
    QTest::newRow("a key last") << "postgresql://school/hana?sslmode=require&password=geheim"
                                << "school/hana?sslmode=require";
    QTest::newRow("a percent-encoded key") << "postgresql://school/hana?pass%77ord=geheim"
                                           << "school/hana";
    QTest::newRow("a key in capitals") << "postgresql://school/hana?PASSWORD=geheim"
                                       << "school/hana";
    QTest::newRow("no password") << "postgresql://sensei@school/hana?sslmode=require"
                                 << "postgresql://sensei@school/hana?sslmode=require";
}

void TestServerAddress::aPasswordIsNeverShown()
{
    QFETCH(QString, uri);
    QFETCH(QString, kept);
    const QString shown = ServerAddress::shown(uri);
    QVERIFY2(!shown.contains(QStringLiteral("geheim")) && !shown.contains(QStringLiteral("heim")),
             qPrintable(shown));
    QVERIFY2(shown.contains(kept), qPrintable(shown));
}

QTEST_APPLESS_MAIN(TestServerAddress)
#include "tst_serveraddress.moc"
