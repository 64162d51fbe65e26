#pragma once
// Included into every test source by the build: Qt values print as text in
// failures, and parameterised tables get readable, stable names.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

// ---- Qt values in failure messages

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toStdString() << '"'; }
inline void PrintTo(const QDate& d, std::ostream* os) {
    *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : std::string("(invalid date)"));
}
inline void PrintTo(const QDateTime& d, std::ostream* os) {
    *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : std::string("(invalid date-time)"));
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (i) *os << ", ";
        PrintTo(l[i], os);
    }
    *os << '}';
}
inline void PrintTo(const QVariant& v, std::ostream* os) {
    if (!v.isValid()) *os << "QVariant()";
    else if (v.isNull()) *os << "QVariant(" << v.typeName() << ", null)";
    else *os << "QVariant(" << v.typeName() << ", " << v.toString().toStdString() << ')';
}

// ---- test names

namespace testnames {

// A name part from free text: letters and digits kept, words run together
// with capitals ("first under a type" -> "FirstUnderAType"), a decimal point
// "p", a leading minus "Minus", anything else a word break.
inline std::string words(const QString& text) {
    std::string out;
    bool capital = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool digitBefore = i > 0 && text[i - 1].isDigit();
        const bool digitAfter = i + 1 < text.size() && text[i + 1].isDigit();
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            out += capital ? char(c.toUpper().unicode()) : char(c.unicode());
            capital = false;
        } else if (c == u'.' && digitAfter) {
            out += 'p';
            capital = true;
        } else if (c == u'-' && digitAfter && !digitBefore) {
            out += "Minus";
            capital = true;
        } else if (c == u'%') {
            out += "Pct";
            capital = true;
        } else {
            capital = true;
        }
    }
    return out;
}

// A name part that keeps texts apart that differ in any character: each sign
// becomes a short word ("1,234.5" -> "1Comma234Dot5", a blank "_").
inline std::string literal(const QString& text) {
    static const std::pair<char16_t, const char*> signs[] = {
        {u' ', "_"},       {u'.', "Dot"},    {u',', "Comma"},  {u'-', "Minus"},  {u'+', "Plus"},
        {u'(', "Open"},    {u')', "Close"},  {u'%', "Pct"},    {u'\'', "Quote"}, {u'"', "Dquote"},
        {u';', "Semi"},    {u'\\', "Bslash"}, {u'?', "Query"}, {u'_', "Under"}, {u'/', "Slash"},
        {u':', "Colon"},   {u'=', "Eq"},     {u'*', "Star"},   {u'#', "Hash"},   {u'&', "And"}};
    if (text.isEmpty()) return "Empty";
    std::string out;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            out += char(c.unicode());
            continue;
        }
        const char* name = nullptr;
        for (const auto& [sign, word] : signs)
            if (c.unicode() == sign) name = word;
        out += name ? std::string(name) : "U" + std::to_string(c.unicode());
    }
    return out;
}

inline std::string part(const QString& s) { return literal(s); }
inline std::string part(const char* s) { return s ? part(QString::fromUtf8(s)) : std::string("None"); }
inline std::string part(const std::string& s) { return part(QString::fromStdString(s)); }
// A name part from a sentence: "first under a type" -> "FirstUnderAType".
struct Sentence {
    QString text;
};
inline std::string part(const Sentence& s) { return words(s.text); }
inline std::string part(const QDate& d) { return d.isValid() ? d.toString("yyyyMMdd").toStdString() : "NoDate"; }
inline std::string part(bool b) { return b ? "Yes" : "No"; }
inline std::string part(const QVariant& v) {
    if (!v.isValid()) return "Nothing";
    if (v.isNull()) return std::string("Null") + words(QString::fromLatin1(v.typeName()));
    return part(v.toString());
}
template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
std::string part(T n) {
    return words(QString::number(n));
}
template <typename T>
    requires std::is_enum_v<T>
std::string part(T e) {
    return part(static_cast<std::underlying_type_t<T>>(e));
}
template <typename T>
std::string part(const std::vector<T>& list) {
    std::string out = list.empty() ? "NoneIn" : "In";
    for (const T& x : list) out += part(x);
    return out;
}
template <typename T>
std::string part(const std::optional<T>& o) {
    return o ? part(*o) : std::string("None");
}

// The parts joined by underscores: a test's name within its table.
template <typename... T>
std::string join(const T&... parts) {
    std::string out;
    ((out += (out.empty() ? "" : "_") + part(parts)), ...);
    return out.empty() ? std::string("Case") : out;
}

// For tables whose cases carry a `name`.
struct ByName {
    template <typename P>
    std::string operator()(const testing::TestParamInfo<P>& info) const {
        return words(QString::fromUtf8(info.param.name));
    }
};
// For tables of plain values (texts, numbers).
struct ByValue {
    template <typename P>
    std::string operator()(const testing::TestParamInfo<P>& info) const {
        return join(info.param);
    }
};

}  // namespace testnames

// A temporary installation folder for one test: the data folder override
// points at it for the test's lifetime.
class TempInstall {
public:
    TempInstall();
    ~TempInstall();
    QString folder() const { return dir_.path(); }
    QString databasePath() const;

private:
    QTemporaryDir dir_;
};

// Opens the book's file under the connection `name` and closes it again:
// empty when the open went through, the refusal's words otherwise (a refused
// open leaves no connection behind).
QString refusalAtOpen(const QString& path, const QString& name);
