#pragma once
#include <QColor>
#include <QString>

namespace documents {

// The right that lets an operator post documents of a type; 0 for the types
// that do not post.
int postRightOf(int tranType);

// The administrator always may; an operator when the post right is not
// withheld (asked without a message). A type without a post right: nobody.
bool mayPost(int postRight);

// Saving or printing an edited posted document asks first when the user may
// not post and the company does not post automatically.
bool repostQuestionNeeded(bool storedOpen, bool postedTicked, bool userMayPost, int autoPost);

namespace text {
inline const QString kRepostQuestion = QStringLiteral(
    "Editing this transaction would require this voucher to be posted again. Do you want to continue?");
inline const QString kRepostTitle = QStringLiteral("Save Confirmation");
inline const QString kPostTip = QStringLiteral("Post Voucher to give effect to ledgers.");
}  // namespace text

// "Post" while the Posted box is clear, "Un-Post" while it is ticked.
QString postCaption(bool posted);
// Red while the Cancel box is ticked, dark grey while it is clear.
QColor cancelCaptionColour(bool cancelled);

}  // namespace documents
