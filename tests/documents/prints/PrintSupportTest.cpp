/*
 * Lays out a report that has nothing but a letterhead in its page header and checks the items
 * placed on the first page. The company's details come from the login state, and a logo file on
 * disk decides whether the lines stand beside the logo or centred. Positions are page coordinates,
 * so each expected value is a margin plus an offset within the header. Since the logo is a real
 * file, it has to be removed after each case.
 */
#include "AppFixture.h"
#include "admin/LogoRules.h"
#include "documents/prints/PrintSupport.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QFile>
#include <QImage>

using documents::print::LetterheadLines;

namespace {

struct LetterheadCase {
    // Also the suffix of the test's name, so it must be unique and free of spaces.
    const char* name;
    bool logo;
    LetterheadLines lines;
    QStringList texts;  // what prints, top to bottom
    int ruleTop;        // -1: no rule
};

class Letterhead : public AppFixture, public ::testing::WithParamInterface<LetterheadCase> {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        session::LoginState& s = session::loginState();
        // The logo is looked up by company, so this number has to agree with the logoPath(1) used
        // for saving and removing it.
        s.CompanyID = 1;
        s.BizName = "Korvane Traders";
        s.BizAdd = "12 Mall Road, Lahore";
        s.BizTel = "Tel: 042-1234567";
        s.BizEMail = "sales@korvane.example";
        s.BizGST = "GST 03-00-1234";
        s.BizNTN = "NTN 1234567-8";
    }
    void TearDown() override {
        // A logo left behind would turn the next case without one into a case with one. Where no
        // file was saved, remove() just returns false.
        QFile::remove(admin::logoPath(1));
        AppFixture::TearDown();
    }
};

TEST_P(Letterhead, NameAndLinesBesideTheLogoOrCentredWithout) {
    const LetterheadCase& c = GetParam();
    if (c.logo) {
        // The file must exist before the letterhead is built.
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::red);
        ASSERT_TRUE(logo.save(admin::logoPath(1), "JPG"));
    }
    // With the left margin of 1000 the right edge is at 11650. Lines start at 1000 without a logo
    // and at 3592 beside one.
    const int width = 10650;
    platform::ReportLayout layout;
    layout.page.leftMargin = 1000;
    layout.page.topMargin = 300;
    layout.pageHeader.height = 2000;
    documents::print::addLetterhead(layout.pageHeader, session::loginState(), width, c.lines);
    const platform::ReportDocument doc = platform::layoutReport(layout, platform::ReportData());

    EXPECT_EQ(doc.images.size(), c.logo ? 1 : 0);
    QStringList texts;
    int rules = 0;
    // value(0) yields an empty page when the layout has none, so the comparisons after the loop
    // fail instead of the access crashing.
    for (const platform::ReportItem& i : doc.pages.value(0).items) {
        if (i.kind == platform::ReportItem::Kind::Text) {
            texts << i.text;
            // Beside the logo the lines end flush with the rule's right end; without one they take the width.
            EXPECT_DOUBLE_EQ(i.rect.left(), 1000 + (c.logo ? 2592 : 0)) << i.text.toStdString();
            EXPECT_DOUBLE_EQ(i.rect.right(), 1000 + width) << i.text.toStdString();
            EXPECT_TRUE(i.flags & (c.logo ? Qt::AlignRight : Qt::AlignHCenter)) << i.text.toStdString();
            EXPECT_EQ(doc.fonts[i.font].family(), platform::printFamily());
        } else if (i.kind == platform::ReportItem::Kind::Rect) {
            ++rules;
            // The rule's place is given within the header: 1584 prints at 300 + 1584 = 1884, and
            // the two tax lines push it down by 144 to 2028.
            EXPECT_DOUBLE_EQ(i.rect.top(), 300 + c.ruleTop);
            EXPECT_DOUBLE_EQ(i.rect.width(), width);
        }
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(rules, c.ruleTop < 0 ? 0 : 1);
}

// These repeat the strings set in SetUp() and must change together with them; the tax case adds
// its two lines at the end.
const QStringList kContact{"Korvane Traders", "12 Mall Road, Lahore", "Tel: 042-1234567", "sales@korvane.example"};

// LogoOnly expects no text and no rule, so the image count is the one thing that shows its
// letterhead was drawn.
INSTANTIATE_TEST_SUITE_P(
    Print, Letterhead,
    ::testing::Values(LetterheadCase{"Contact", false, LetterheadLines::Contact, kContact, 1584},
                      LetterheadCase{"ContactBesideLogo", true, LetterheadLines::Contact, kContact, 1584},
                      LetterheadCase{"TaxNumbers", true, LetterheadLines::ContactAndTax,
                                     kContact + QStringList{"GST 03-00-1234", "NTN 1234567-8"}, 1728},
                      LetterheadCase{"LogoOnly", true, LetterheadLines::LogoOnly, {}, -1}),
    [](const ::testing::TestParamInfo<LetterheadCase>& i) { return std::string(i.param.name); });

}  // namespace
