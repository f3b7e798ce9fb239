/*
 * Replaces each ${...} in a text with the value of a variable or an expression. Substitute finds
 * the pieces and an Evaluator works each one out while reading it, with one method per level of
 * binding from Choice, the loosest, down to Atom. The methods share `m_rest`, the part not yet
 * read, and Take moves it forward. Errors are thrown as std::invalid_argument.
 */
#include "engine/content/Expression.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// Evaluates while it parses. Every value is a text, read as a number where an operator needs one.
class Evaluator {
public:
    Evaluator(std::string_view source, const Variables& variables)
        : m_source(source), m_rest(source), m_variables(variables) {}

    std::string Evaluate() {
        const std::string value = Choice();
        // Whatever the grammar could not use is an error, such as the second "<" in "1 < 2 < 3",
        // since Comparison takes one operator.
        if (!Trim(m_rest).empty()) Fail("unexpected " + std::string(m_rest));
        return value;
    }

private:
    std::string Choice() {
        const std::string condition = Logic();
        if (!Take("?")) return condition;
        const std::string yes = Choice();
        Expect(":");
        // Both branches are evaluated because reading and evaluating are one step, so an error in
        // the branch not chosen still fails.
        const std::string no = Choice();
        return IsTrue(condition) ? yes : no;
    }

    std::string Logic() {
        std::string value = Comparison();
        for (;;) {
            // The space in the token keeps a name that begins with these letters from being cut.
            // Both operators bind alike, from left to right: "1 or 1 and 0" is false.
            if (Take("and ")) {
                // Comparison stands on the left so that it always runs; short-circuiting past it
                // would leave its text unread.
                value = Truth(IsTrue(Comparison()) && IsTrue(value));
            } else if (Take("or ")) {
                value = Truth(IsTrue(Comparison()) || IsTrue(value));
            } else {
                return value;
            }
        }
    }

    std::string Comparison() {
        const std::string left = Sum();
        // Equality compares texts. A literal 1.0 has become "1" by then, but a variable that holds
        // "1.0" is not equal to 1.
        if (Take("==")) return Truth(left == Sum());
        if (Take("!=")) return Truth(left != Sum());
        // The two-character operators are tried before "<" and ">", which would otherwise match
        // and leave the "=" behind.
        if (Take("<=")) return Truth(Number(left) <= Number(Sum()));
        if (Take(">=")) return Truth(Number(left) >= Number(Sum()));
        if (Take("<")) return Truth(Number(left) < Number(Sum()));
        if (Take(">")) return Truth(Number(left) > Number(Sum()));
        return left;
    }

    std::string Sum() {
        std::string value = Product();
        for (;;) {
            if (Take("+")) {
                value = Text(Number(value) + Number(Product()));
            } else if (Take("-")) {
                value = Text(Number(value) - Number(Product()));
            } else {
                return value;
            }
        }
    }

    std::string Product() {
        std::string value = Atom();
        for (;;) {
            if (Take("*")) {
                value = Text(Number(value) * Number(Atom()));
            } else if (Take("/")) {
                value = Text(Number(value) / Number(Atom()));
            } else if (Take("%")) {
                // The remainder takes the sign of the left side: -7 % 3 is -1.
                value = Text(std::fmod(Number(value), Number(Atom())));
            } else {
                return value;
            }
        }
    }

    std::string Atom() {
        if (Take("-")) return Text(-Number(Atom()));
        if (Take("!")) return Truth(!IsTrue(Atom()));
        if (Take("(")) return Arguments().at(0);
        if (Take("'")) {
            // Spaces inside the quotes are kept, because Take trims only in front of a token.
            // There is no escape for a quote.
            const std::string text = TakeWhile([](char c) { return c != '\''; });
            Expect("'");
            return text;
        }
        // The failed Takes above have already trimmed the leading space, so the word starts at
        // once.
        const std::string word = TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        // A word that does not begin with a letter is read as a number, which also brings it into
        // the form Text gives.
        if (!word.empty() && !std::isalpha(word[0])) return Text(Number(word));
        return Take("(") ? Call(word, Arguments()) : Variable(word);
    }

    std::vector<std::string> Arguments() {
        // At least one value is required, so Call can rely on front and back.
        std::vector<std::string> values{Choice()};
        while (Take(",")) values.push_back(Choice());
        Expect(")");
        return values;
    }

    std::string Call(const std::string& function, const std::vector<std::string>& values) {
        // With one argument `a` and `b` are the same. All functions work on numbers, and the
        // angles of sin and cos are in degrees: sin(30) is 0.5.
        const double a = Number(values.front()), b = Number(values.back());
        if (function == "sin") return Text(std::sin(a * DegToRad));
        if (function == "cos") return Text(std::cos(a * DegToRad));
        if (function == "floor") return Text(std::floor(a));
        if (function == "sqrt") return Text(std::sqrt(a));
        if (function == "abs") return Text(std::abs(a));
        if (function == "min") return Text(std::min(a, b));
        if (function == "max") return Text(std::max(a, b));
        Fail("unknown function " + function);
    }

    // "size.y" is the second word of `size`.
    std::string Variable(const std::string& word) {
        const std::size_t dot = word.find('.');
        const auto found = m_variables.find(word.substr(0, dot));
        if (found == m_variables.end()) Fail("unknown name \"" + word + "\"");
        if (dot == word.npos) return found->second;
        const std::vector<std::string> words = Words(found->second);
        const std::size_t index = std::string_view("xyzw").find(word.substr(dot + 1));
        // An unknown letter gives npos, which this test catches together with a position past the
        // last word: with "10 20", size.y is 20 and size.z fails.
        if (index >= words.size()) Fail("there is no " + word);
        return words[index];
    }

    double Number(const std::string& value) const {
        const std::optional<double> number = ParseDouble(value);
        if (!number) Fail("\"" + value + "\" is not a number");
        return *number;
    }

    // Every step is rounded to six decimals, so 1 / 3 * 3 gives 0.999999. Adding 0.0 turns a
    // negative zero into "0".
    static std::string Text(double number) { return Format("{:.12g}", std::round(number * 1e6) / 1e6 + 0.0); }
    static std::string Truth(bool value) { return value ? "true" : "false"; }

    bool Take(std::string_view token) {
        m_rest = Trim(m_rest);
        if (!m_rest.starts_with(token)) return false;
        m_rest.remove_prefix(token.size());
        return true;
    }

    template <class Test>
    std::string TakeWhile(Test test) {
        std::string taken;
        for (; !m_rest.empty() && test(m_rest.front()); m_rest.remove_prefix(1)) taken += m_rest.front();
        return taken;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Fail("expected " + std::string(token));
    }

    [[noreturn]] void Fail(const std::string& why) const {
        throw std::invalid_argument(Format("${{{}}}: {}", m_source, why));
    }

    std::string_view m_source;
    std::string_view m_rest;
    const Variables& m_variables;
};

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (std::size_t open; (open = text.find("${")) != text.npos;) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) throw std::invalid_argument("\"${\" is not closed");
        const std::string_view source = text.substr(open + 2, close - open - 2);
        // The exact name is tried first, so a variable whose name the grammar could not read, such
        // as one with a hyphen, still works.
        const auto plain = variables.find(source);
        result += text.substr(0, open);
        result += plain != variables.end() ? plain->second : Evaluator(source, variables).Evaluate();
        // Reading goes on behind the brace, so a value that itself contains "${" is not expanded
        // again. "a${1+2}b" gives "a3b".
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// The test is on the text: "0.0" in a variable counts as true, while a computed zero is "0" and
// counts as false.
bool IsTrue(std::string_view value) { return !value.empty() && value != "0" && value != "false"; }

}  // namespace engine
