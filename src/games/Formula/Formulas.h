#pragma once

#include <string>
#include <vector>

namespace pelmora {

/// A small sum such as "2-1=?", whose answer is 1, 2 or 3.
struct Formula {
    std::string text;
    int answer = 0;
};

/// All such sums of so many terms, from two to four, with terms of 1 to 3.
std::vector<Formula> generateFormulas(int terms);

/// The number of terms in a round's first, second, ... question.
int termsOfQuestion(int number);

/// A sum's text in the codes of its character map, in which the four signs follow the digits.
std::string toFormulaAlphabet(std::string text);

}  // namespace pelmora
