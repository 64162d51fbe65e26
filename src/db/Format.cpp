/*
 * Turns numbers and dates into display text by walking a mask. For a number, formatNumber cuts the
 * mask into sections, parses the one it needs into tokens, rounds the magnitude to that section's
 * places and has render fill the tokens in. Rounding has to come first, because render drops
 * digits that have no placeholder and never rounds. Dates take a separate path, a single pass over
 * the form that writes as it reads. Nothing is kept between calls, so a mask is parsed anew each
 * time.
 */
#include "db/Format.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace db {

namespace {

struct Token {
    enum Kind { Literal, Digit, Point } kind;
    QString text;       // Literal
    bool always = false;  // Digit: '0' rather than '#'
};

// One parsed section; intDigits and places count the Digit tokens before and after the point, and
// render relies on them matching the tokens.
struct Section {
    QList<Token> tokens;
    bool grouping = false;
    int places = 0;
    int intDigits = 0;
};

// Splits on ';' outside quoted text and escapes.
QStringList splitSections(const QString& mask) {
    // Starts with one empty part, so the caller can read parts[0] whatever the mask holds.
    QStringList parts(QString{});
    bool quoted = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        // The backslash stays in the part, as quotes do, because parseSection interprets both
        // again.
        if (c == '\\' && !quoted && i + 1 < mask.size()) {
            parts.back() += c;
            parts.back() += mask[++i];
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) {
            parts.append(QString{});
            continue;
        }
        parts.back() += c;
    }
    return parts;
}

Section parseSection(const QString& text) {
    Section s;
    bool seenPoint = false;
    auto literal = [&s](const QString& t) {
        // Neighbouring literals merge into one token.
        if (!s.tokens.isEmpty() && s.tokens.back().kind == Token::Literal)
            s.tokens.back().text += t;
        else
            s.tokens.append(Token{Token::Literal, t});
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '"') {
            // An unclosed quote runs to the end of the section.
            const qsizetype end = text.indexOf('"', i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            literal(text.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == '\\' && i + 1 < text.size()) {
            literal(QString(text[++i]));
        } else if (c == '0' || c == '#') {
            s.tokens.append(Token{Token::Digit, {}, c == '0'});
            (seenPoint ? s.places : s.intDigits) += 1;
        } else if (c == '.' && !seenPoint) {
            s.tokens.append(Token{Token::Point, {}});
            seenPoint = true;
        } else if (c == ',' && !seenPoint && s.intDigits > 0) {
            // A comma counts as grouping only after an integer placeholder and before the point;
            // elsewhere it is literal text. Its position is not kept: groups are always of three.
            s.grouping = true;
        } else {
            literal(QString(c));
        }
    }
    return s;
}

bool hasDigits(const Section& s) { return s.intDigits + s.places > 0; }

// Lays a non-negative value, already rounded to the section's places, into the section.
QString render(const Section& s, const Decimal& magnitude) {
    // Without placeholders the value itself is not shown, so a zero section of "-" prints just a
    // dash.
    if (!hasDigits(s)) {
        QString out;
        for (const Token& t : s.tokens) out += t.kind == Token::Point ? QStringLiteral(".") : t.text;
        return out;
    }
    const qint64 whole = magnitude.raw() / Decimal::kScale;
    // Zero has no integer digits, so only a '0' placeholder can show one: 0.5 under "#.00" gives
    // ".50".
    const QString intText = whole == 0 ? QString() : QString::number(whole);
    const QString fracText =
        QString::number(magnitude.raw() % Decimal::kScale).rightJustified(Decimal::kPlaces, '0');

    const auto pointAt = std::find_if(s.tokens.begin(), s.tokens.end(),
                                      [](const Token& t) { return t.kind == Token::Point; });
    const qsizetype split = pointAt - s.tokens.begin();

    // Integer side, filled from the decimal point leftwards; the leftmost
    // placeholder takes whatever digits remain.
    int firstAlways = s.intDigits;
    // Finds the leftmost '0' among the integer placeholders. From there rightwards a missing digit
    // shows as zero, even at a '#': 5 under "0###" gives "0005".
    for (int p = 0, k = 0; k < split; ++k) {
        if (s.tokens[k].kind != Token::Digit) continue;
        if (s.tokens[k].always) {
            firstAlways = p;
            break;
        }
        ++p;
    }
    QString reversed;
    qsizetype remaining = intText.size();
    int pushed = 0;
    auto put = [&](QChar digit) {
        if (s.grouping && pushed > 0 && pushed % 3 == 0) reversed += ',';
        reversed += digit;
        ++pushed;
    };
    // With no integer placeholder, as in ".00", the whole digits still go directly before the
    // point: 12.5 gives "12.50".
    if (s.intDigits == 0)
        while (remaining > 0) put(intText[--remaining]);
    for (int k = int(split) - 1, p = s.intDigits - 1; k >= 0; --k) {
        const Token& t = s.tokens[k];
        if (t.kind == Token::Literal) {
            for (qsizetype j = t.text.size() - 1; j >= 0; --j) reversed += t.text[j];
            continue;
        }
        if (remaining > 0) {
            // Placeholder 0 is the leftmost and loops until no digit is left, so 1267 under
            // "#,##0" gives 7, 6, 2, then a comma and 1, and a short mask never loses digits.
            do put(intText[--remaining]);
            while (p == 0 && remaining > 0);
        } else if (p >= firstAlways) {
            put('0');
        }
        --p;
    }
    QString out = reversed;
    std::reverse(out.begin(), out.end());

    // Fraction side, left to right; '#' drops trailing zeros.
    int lastSignificant = -1;
    // For 0.012 the fraction is "0120" and the last significant index is 2, so "0.00##" shows
    // "0.012".
    for (int f = 0; f < Decimal::kPlaces; ++f)
        if (fracText[f] != '0') lastSignificant = f;
    for (qsizetype k = split, f = 0; k < s.tokens.size(); ++k) {
        const Token& t = s.tokens[k];
        if (t.kind == Token::Point) {
            out += '.';
        } else if (t.kind == Token::Literal) {
            out += t.text;
        } else {
            // Placeholders beyond the four stored places have no digit to read: '0' prints a zero
            // there, '#' nothing.
            if (t.always || f <= lastSignificant) out += f < Decimal::kPlaces ? fracText[f] : QChar('0');
            ++f;
        }
    }
    return out;
}

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

}  // namespace

QString formatNumber(const Decimal& value, const QString& mask) {
    if (mask.isEmpty()) return value.toString();
    const QStringList parts = splitSections(mask);
    const Section positive = parseSection(parts[0]);
    // Capped because rounding throws for more than four places, while a mask may ask for more.
    auto placesOf = [](const Section& s) { return std::min(s.places, Decimal::kPlaces); };

    if (value.sign() < 0) {
        const bool ownSection = parts.size() > 1 && !parts[1].isEmpty();
        const Section section = ownSection ? parseSection(parts[1]) : positive;
        const Decimal magnitude = value.abs().roundHalfAwayFromZero(placesOf(section));
        // The sign is decided after rounding: -0.004 under "0.00" becomes zero and falls through
        // to the zero case, so no "-0.00" appears. An empty negative section counts as absent.
        if (!magnitude.isZero()) return (ownSection ? QString() : QStringLiteral("-")) + render(section, magnitude);
    } else {
        const Decimal magnitude = value.roundHalfAwayFromZero(placesOf(positive));
        if (!magnitude.isZero()) return render(positive, magnitude);
    }
    if (parts.size() > 2 && !parts[2].isEmpty()) return render(parseSection(parts[2]), Decimal());
    return render(positive, Decimal());
}

QString formatDate(const QDate& date, const QString& form) {
    if (!date.isValid()) return {};
    QString out;
    for (qsizetype i = 0; i < form.size();) {
        const QChar c = form[i];
        // Letters compare in lower case, so "Mm" is one run of two.
        const QChar letter = c.toLower();
        if (c == '"') {
            const qsizetype end = form.indexOf('"', i + 1);
            const qsizetype stop = end < 0 ? form.size() : end;
            out += form.mid(i + 1, stop - i - 1);
            // Steps past the closing quote; after an unclosed one i lands beyond the end, which
            // ends the loop.
            i = stop + 1;
            continue;
        }
        if (c == '\\' && i + 1 < form.size()) {
            out += form[i + 1];
            i += 2;
            continue;
        }
        if (letter != 'd' && letter != 'm' && letter != 'y') {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < form.size() && form[i + run].toLower() == letter) ++run;
        i += run;
        if (letter == 'd') {
            // dayOfWeek() is 1 for Monday, hence the minus one. left(-1) keeps the whole name, so
            // runs of four or more give it in full.
            if (run <= 2) out += QString::number(date.day()).rightJustified(int(run), '0');
            else out += QString::fromLatin1(kDays[date.dayOfWeek() - 1]).left(run == 3 ? 3 : -1);
        } else if (letter == 'm') {
            if (run <= 2) out += QString::number(date.month()).rightJustified(int(run), '0');
            else out += QString::fromLatin1(kMonths[date.month() - 1]).left(run == 3 ? 3 : -1);
        } else {
            if (run == 1) out += QString::number(date.dayOfYear());
            else if (run == 2) out += QString::number(date.year() % 100).rightJustified(2, '0');
            else out += QString::number(date.year()).rightJustified(4, '0');
        }
    }
    return out;
}

QString formatQuantity(const Decimal& value) { return formatNumber(value, kQuantityMask); }

QString formatPlainQuantity(const Decimal& value) { return formatNumber(value, kPlainQuantityMask); }

}  // namespace db
