/*
 * Decides who may post a document and how the posting controls look. postRightOf() turns a
 * document type into a right number, which mayPost() then checks against the login.
 */
#include "documents/form/PostingFlags.h"

#include "session/LoginState.h"
#include "session/RightsCheck.h"

namespace documents {

int postRightOf(int tranType) {
    switch (tranType) {
    case 21: return 161;
    case 22: return 162;
    case 25: return 163;
    case 28: return 164;
    case 29: return 165;
    case 31: return 166;
    case 32: return 167;
    case 35: return 168;
    case 38: return 169;
    case 39: return 170;
    case 41: return 171;
    case 43: return 172;
    case 42:
    case 99: return 173;
    case 45:
    case 47: return 174;
    case 98: return 175;
    default: return 0;
    }
}

bool mayPost(int postRight) {
    // Tested before the user, so that a type without a post right stays closed to the
    // administrator too.
    if (postRight == 0) return false;
    if (session::loginState().VeskUser == 1) return true;
    return !session::RightWithheld(postRight);
}

bool repostQuestionNeeded(bool storedOpen, bool postedTicked, bool userMayPost, int autoPost) {
    // With autoPost at 1, or for a user who may post, no question is needed.
    return storedOpen && postedTicked && !userMayPost && autoPost == 0;
}

QString postCaption(bool posted) { return posted ? QStringLiteral("Un-Post") : QStringLiteral("Post"); }

QColor cancelCaptionColour(bool cancelled) { return cancelled ? QColor(255, 0, 0) : QColor(64, 64, 64); }

}  // namespace documents
