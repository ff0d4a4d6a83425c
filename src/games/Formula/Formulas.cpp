/*
 * Builds by recursion the sums that the game can ask, sets how many terms each question has, and
 * recodes a sum's text for its font.
 */
#include "games/Formula/Formulas.h"

#include <fmt/core.h>

#include <array>

namespace pelmora {
namespace {

constexpr int kLargest = 3;
constexpr std::array kTermsOfFirstQuestions{2, 3, 2, 3, 3, 4, 3, 3, 3};

void extend(const std::string& text, int value, int moreTerms, std::vector<Formula>& found) {
    if (moreTerms == 0) {
        // Only the final value is checked, so "1-3+3=?" counts although it passes through -2.
        if (value >= 1 && value <= kLargest) found.push_back({text + "=?", value});
        return;
    }
    for (int term = -kLargest; term <= kLargest; ++term) {
        if (term != 0) extend(fmt::format("{}{:+}", text, term), value + term, moreTerms - 1, found);
    }
}

}  // namespace

std::vector<Formula> generateFormulas(int terms) {
    std::vector<Formula> found;
    for (int first = 1; first <= kLargest; ++first) extend(std::to_string(first), first, terms - 1, found);
    return found;
}

int termsOfQuestion(int number) {
    const auto index = static_cast<size_t>(number - 1);
    return index < kTermsOfFirstQuestions.size() ? kTermsOfFirstQuestions[index] : 4;
}

std::string toFormulaAlphabet(std::string text) {
    constexpr std::string_view kAlphabet = "0123456789+-=?";
    // The minus is at index 11 and becomes '0' + 11 = ';', so "2-1=?" turns into "2;1<=". The text
    // must hold no character from outside the alphabet.
    for (char& character : text) character = static_cast<char>('0' + kAlphabet.find(character));
    return text;
}

}  // namespace pelmora
