// The naming rule, read from the program's own sources: no two functions, and no two types or
// namespaces, anywhere differ only in letter case, nor do two names declared in one class or
// namespace, nor two declared names one statement uses (LastFitSize = fit.lastFitSize); a type
// and a function or variable may share a word (Outcome outcome), as Qt's own names do. And no
// identifier spells colour "Colour": the design's names say Color.
//
// The reader is a small scanner, not a compiler: it takes the declarations made outside function
// bodies (types, namespaces, enumerators, constants, functions, members) and leaves comments,
// texts, locals and parameters alone.
#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Type covers every name named the way types are: types, namespaces, enumerators, #define names,
// template parameters and capitalised constants. Function covers functions, and Data the other
// variables and members.
enum class Kind { Type, Function, Data };

struct Declaration {
    std::string name;
    Kind kind;
    std::string scope; // the enclosing classes and namespaces, "A::B"; "" at file level
    // The path the name came from: relative to the source folder in the program check, "a.h",
    // "b.h" or "b.cpp" in the small tests.
    std::string file;
};

using Words = std::set<std::string, std::less<>>;

// These words are never taken as declared names. The Qt macros are listed so that a line such as
// Q_OBJECT, or a Q_PROPERTY(...) use, is not read as a declaration.
const Words keywords{"alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "char8_t",
                     "char16_t", "char32_t", "class", "co_await", "co_return", "co_yield", "concept", "const",
                     "consteval", "constexpr", "constinit", "const_cast", "continue", "decltype", "default",
                     "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern",
                     "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
                     "namespace", "new", "noexcept", "not", "nullptr", "operator", "or", "private", "protected",
                     "public", "register", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof",
                     "static", "static_assert", "static_cast", "struct", "switch", "template", "this",
                     "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned",
                     "using", "virtual", "void", "volatile", "wchar_t", "while", "final", "override", "emit",
                     "signals", "slots", "Q_OBJECT", "Q_EMIT", "Q_SLOTS", "Q_SIGNALS", "Q_DISABLE_COPY",
                     "Q_DISABLE_COPY_MOVE", "Q_PROPERTY", "Q_ENUM"};
// Words that may stand between a declaration's type and its name.
const Words specifiers{"auto", "bool", "char", "double", "float", "int", "long", "short", "signed", "unsigned",
                       "void", "const", "constexpr", "static", "inline", "virtual", "explicit", "mutable",
                       "volatile"};

// Only the first character is checked. A token starting with a digit is a number, and a '#'-marked
// #define name is not an identifier.
bool isIdentifier(const std::string &t) { return !t.empty() && (std::isalpha(uchar(t[0])) || t[0] == '_'); }
bool isWordChar(char c) { return std::isalnum(uchar(c)) || c == '_'; }
// ASCII case folding, one byte at a time. Folded names group the names that differ only in case.
std::string lower(std::string s)
{
    for (char &c : s)
        c = char(std::tolower(uchar(c)));
    return s;
}

// The source without its comments and the contents of its texts and characters; a preprocessor
// line leaves only the name a #define gives, marked by a leading '#'.
std::string codeOnly(const std::string &s)
{
    std::string out;
    out.reserve(s.size());
    const size_t n = s.size();
    bool lineStart = true;
    for (size_t i = 0; i < n;) {
        const char c = s[i];
        const char next = i + 1 < n ? s[i + 1] : '\0';
        // A line comment is dropped up to its newline. The newline is kept, so the next line can
        // start a directive.
        if (c == '/' && next == '/') {
            i = std::min(n, s.find('\n', i));
            continue;
        }
        if (c == '/' && next == '*') {
            const size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
            out += ' ';
            continue;
        }
        // A '#' starts a directive only when nothing but blanks comes before it on its line.
        if (lineStart && c == '#') {
            // The directive runs to the end of the line, and on past a line that ends in '\'.
            size_t end = i;
            // The loop runs at least once and goes on while the character before the newline found
            // is a backslash, so a #define spread over several lines is dropped whole.
            do
                end = std::min(n, s.find('\n', end + 1));
            while (end < n && end > 0 && s[end - 1] == '\\');
            size_t k = s.find_first_not_of(" \t", i + 1);
            // For example, "#  define MAX(a) a" leaves " #MAX "; every other directive, #include
            // among them, leaves nothing. The surrounding spaces keep the name a token of its own.
            if (s.compare(k, 6, "define") == 0) {
                k = s.find_first_not_of(" \t", k + 6);
                size_t e = k;
                while (e < end && isWordChar(s[e]))
                    ++e;
                out += " #" + s.substr(k, e - k) + ' ';
            }
            // The newline at the end is left for the main loop, and lineStart is still true.
            i = end;
            continue;
        }
        // A raw string R"x( ... )x" becomes "", closed by ')', the same delimiter and '"'. When a
        // word character comes before the R, the R ends a name and no raw string starts.
        if (c == 'R' && next == '"' && (i == 0 || !isWordChar(s[i - 1]))) {
            const size_t open = s.find('(', i);
            if (open != std::string::npos) {
                const std::string close = ')' + s.substr(i + 2, open - i - 2) + '"';
                const size_t end = s.find(close, open);
                i = end == std::string::npos ? n : end + close.size();
                out += "\"\"";
                continue;
            }
        }
        // A text or character literal becomes two of its quote characters. A quote after a letter
        // or digit is a digit separator (1'000) and is left in place. A backslash skips the next
        // character, and an unclosed literal stops at the end of its line.
        if (c == '"' || (c == '\'' && !(i > 0 && std::isalnum(uchar(s[i - 1]))))) {
            size_t j = i + 1;
            while (j < n && s[j] != c && s[j] != '\n')
                j += s[j] == '\\' ? 2 : 1;
            i = std::min(n, j + 1);
            out += c;
            out += c;
            lineStart = false;
            continue;
        }
        // lineStart stays true across blanks, so an indented '#' still opens a directive.
        if (c == '\n')
            lineStart = true;
        else if (!std::isspace(uchar(c)))
            lineStart = false;
        out += c;
        ++i;
    }
    return out;
}

// Identifiers (a #define's name keeps its '#'), numbers, the two-character operators the scanner
// reads (::, ->, &&, ||) and single characters.
std::vector<std::string> tokens(const std::string &code)
{
    std::vector<std::string> out;
    const size_t n = code.size();
    for (size_t i = 0; i < n;) {
        const char c = code[i];
        if (std::isspace(uchar(c))) {
            ++i;
            continue;
        }
        size_t j = i + 1;
        // A word runs over letters, digits and underscores. A leading '#' joins the name after it,
        // so "#MAX" is one token.
        if (c == '#' || std::isalpha(uchar(c)) || c == '_') {
            while (j < n && isWordChar(code[j]))
                ++j;
        } else if (std::isdigit(uchar(c))) {
            while (j < n && (isWordChar(code[j]) || code[j] == '.' || code[j] == '\''))
                ++j;
        } else if (j < n) {
            // Only these four pairs are joined; any other operator splits into single characters.
            // So >> is two > tokens, which lets the template scan count each closing bracket.
            const std::string two = code.substr(i, 2);
            if (two == "::" || two == "->" || two == "&&" || two == "||")
                ++j;
        }
        out.push_back(code.substr(i, j - i));
        i = j;
    }
    return out;
}

// The declarations a source makes outside function bodies.
std::vector<Declaration> declarations(const std::string &source, const std::string &file)
{
    const std::vector<std::string> t = tokens(codeOnly(source));
    const long n = long(t.size());
    auto at = [&](long i) { return i >= 0 && i < n ? t[size_t(i)] : std::string(); };
    struct Open {
        enum What { Scope, Enum, Body } what;
        std::string name;
    };
    // A stack of the braces open at this point. Named scopes are classes, structs, unions and
    // namespaces; then come enum bodies; bodies are the braces of functions, initialisers and
    // anything not announced.
    std::vector<Open> open;
    std::vector<Declaration> out;
    // Joins the names of the open scopes and scoped enums, outermost first, skipping bodies and
    // unnamed entries, then appends any qualifiers. For example, a member inside namespace records
    // and struct Page gets "records::Page". A plain enum has no name, so its enumerators fall in
    // the enclosing scope.
    auto scope = [&](const std::vector<std::string> &extra = {}) {
        std::string s;
        auto append = [&](const std::string &name) { s += (s.empty() ? "" : "::") + name; };
        for (const Open &o : open)
            if (o.what != Open::Body && !o.name.empty())
                append(o.name);
        for (const std::string &e : extra)
            append(e);
        return s;
    };
    auto add = [&](const std::string &name, Kind kind, const std::string &where) {
        out.push_back({name, kind, where, file});
    };
    // Set by a class, namespace, enum or function name that announces the next brace. Any ';' or
    // brace clears it.
    std::optional<Open> pending; // what the next brace opens
    // The depth of ( and [ outside bodies. A brace met inside them, such as a default argument's
    // {}, always opens a body.
    int parens = 0;
    // While this is above zero, every token but braces is passed over. That is how locals,
    // statements and the names inside initialisers are left out.
    long bodies = 0; // open braces of function bodies and initialisers
    for (long i = 0; i < n; ++i) {
        const std::string &w = t[size_t(i)];
        // A #define name is recorded as a type at file level, wherever the directive stands.
        if (w[0] == '#') {
            add(w.substr(1), Kind::Type, std::string());
            continue;
        }
        if (w == "{") {
            // A brace opens what was pending only outside parentheses; otherwise it opens a body.
            open.push_back(parens == 0 && pending ? *pending : Open{Open::Body, std::string()});
            bodies += open.back().what == Open::Body;
            pending.reset();
            continue;
        }
        if (w == "}") {
            if (!open.empty()) {
                bodies -= open.back().what == Open::Body;
                open.pop_back();
            }
            pending.reset();
            continue;
        }
        if (bodies > 0)
            continue;
        if (w == "(" || w == "[") {
            ++parens;
            continue;
        }
        if (w == ")" || w == "]") {
            --parens;
            continue;
        }
        if (w == ";") {
            pending.reset();
            continue;
        }
        // Inside an enum, an identifier right after '{' or ',' is an enumerator. In KeyBackSpace =
        // -2, the value's tokens follow '=' and '-', so they are skipped.
        if (!open.empty() && open.back().what == Open::Enum) {
            if (parens == 0 && isIdentifier(w) && (at(i - 1) == "{" || at(i - 1) == ","))
                add(w, Kind::Type, scope());
            continue;
        }
        // Names inside parameter lists and brackets never count as declarations here, which leaves
        // parameters out.
        if (parens != 0)
            continue;
        if (w == "class" || w == "struct" || w == "union" || w == "namespace") {
            // The name is the next token unless it is a keyword. "using namespace" names no new
            // namespace.
            const std::string name = isIdentifier(at(i + 1)) && !keywords.count(at(i + 1)) ? at(i + 1) : std::string();
            if (!name.empty() && !(w == "namespace" && at(i - 1) == "using"))
                add(name, Kind::Type, scope());
            static const Words stops{"{", ";", "(", ")", ">", ",", "="};
            // A body follows only if '{' comes before any of the stops. For example, class Form :
            // public QWidget { reaches the brace, while struct Round; stops at ';' and opens
            // nothing.
            long k = i + 1;
            while (k < n && !stops.count(t[size_t(k)]))
                ++k;
            if (at(k) == "{")
                pending = Open{Open::Scope, name.empty() ? "<anonymous " + file + '>' : name};
            continue;
        }
        if (w == "enum") {
            // enum class and enum struct name a scope for their enumerators; a plain enum does
            // not. "enum : int {" has no name, because ':' is not an identifier.
            long j = i + 1;
            const bool scoped = at(j) == "class" || at(j) == "struct";
            if (scoped)
                ++j;
            const std::string name = isIdentifier(at(j)) && !keywords.count(at(j)) ? at(j) : std::string();
            if (!name.empty())
                add(name, Kind::Type, scope());
            long k = j;
            while (k < n && t[size_t(k)] != "{" && t[size_t(k)] != ";")
                ++k;
            if (at(k) == "{")
                pending = Open{Open::Enum, scoped ? name : std::string()};
            // Jumping to the name's position skips the class or struct keyword of a scoped enum,
            // so the class branch above never sees it.
            i = j;
            continue;
        }
        if (w == "extern" && at(i + 1) == "\"\"") {
            pending = Open{Open::Scope, std::string()};
            continue;
        }
        // Consumes the whole template head up to its matching '>', recording each typename or
        // class parameter as a type in the scope "<template>". So template <class T> never reaches
        // the class branch.
        if (w == "template") {
            int depth = 0;
            for (++i; i < n; ++i) {
                if (t[size_t(i)] == "<")
                    ++depth;
                else if (t[size_t(i)] == ">" && --depth == 0)
                    break;
                else if ((t[size_t(i)] == "typename" || t[size_t(i)] == "class") && isIdentifier(at(i + 1)))
                    add(at(i + 1), Kind::Type, "<template>");
            }
            continue;
        }
        // using Name = ... declares a type; a using without '=' declares nothing here.
        if (w == "using" && isIdentifier(at(i + 1)) && at(i + 2) == "=") {
            add(at(i + 1), Kind::Type, scope());
            continue;
        }
        // The last identifier before the ';' is the new name: typedef int Count; gives Count, and
        // a typedef ending in ')' gives none. Stopping one token short of the ';' lets the loop
        // read it next and clear pending.
        if (w == "typedef") {
            long k = i;
            while (k < n && t[size_t(k)] != ";")
                ++k;
            if (isIdentifier(at(k - 1)))
                add(at(k - 1), Kind::Type, scope());
            i = k - 1;
            continue;
        }
        // A candidate name is an identifier followed by one of these tokens. A type followed by
        // its name, as in int x, is passed over until the name itself is reached.
        static const Words followers{"(", ";", "=", "{", ",", "["};
        const std::string next = at(i + 1);
        if (!isIdentifier(w) || keywords.count(w) || !followers.count(next))
            continue;
        // The qualifiers of an out-of-class definition (void Form5::load()) name its scope.
        std::vector<std::string> qualifiers;
        // Walks back over Name:: pairs: for void A::B::f(), the qualifiers become A and B, and j
        // stops at void.
        long j = i - 1;
        while (at(j) == "::" && isIdentifier(at(j - 1))) {
            qualifiers.insert(qualifiers.begin(), at(j - 1));
            j -= 2;
        }
        const std::string before = at(j);
        // Nothing before the name, a destructor's ~, a leading :: and member access after . or ->
        // mark tokens that are not declarations.
        if (j < 0 || before == "~" || before == "::" || before == "." || before == "->")
            continue;
        // A constructor bears the enclosing class's name, or repeats the last qualifier, as in
        // Form::Form(. It is left out, as the row "a constructor is no function of its own" shows.
        const bool constructor = qualifiers.empty() ? (!open.empty() && open.back().name == w) : qualifiers.back() == w;
        // A declaration needs a type before its name: a type name, a specifier keyword such as int
        // or const, a * or &, or the > that closes a template type. In return x; and in calls, a
        // non-specifier keyword or punctuation stands there instead.
        const bool typed = (isIdentifier(before) && (!keywords.count(before) || specifiers.count(before)))
                           || before == "*" || before == "&" || before == "&&" || before == ">";
        if (constructor || !typed)
            continue;
        // A constant: constexpr, or a const that binds the name itself, not what it points to.
        static const Words starts{";", "{", "}", ":"};
        bool constant = false, pointer = false;
        // Walks back from the type to the start of the statement, so tokens after a const are met
        // first. In const char *text the * comes before const, so the const binds the chars and
        // text is no constant. In constexpr const char *GColor1, the constexpr makes it one.
        for (long k = j; k >= 0 && !starts.count(t[size_t(k)]); --k) {
            if (t[size_t(k)] == "constexpr")
                constant = true;
            else if (t[size_t(k)] == "*" || t[size_t(k)] == "&")
                pointer = true;
            else if (t[size_t(k)] == "const" && !pointer)
                constant = true;
        }
        const std::string where = scope(qualifiers);
        if (next == "(") {
            add(w, Kind::Function, where);
            // The function's following '{', if any, opens a body; a declaration's ';' clears this
            // instead.
            pending = Open{Open::Body, std::string()};
        } else {
            // A capitalised constant is named as an enumerator is.
            add(w, constant && std::isupper(uchar(w[0])) ? Kind::Type : Kind::Data, where);
        }
    }
    return out;
}

// Whether two names of one word may stand together: a type (or an enumerator or a capitalised
// constant, named as types are) and a function or variable whose name starts small (Outcome outcome).
bool typeAndVariable(const std::string &a, bool aType, const std::string &b, bool bType)
{
    // Only names of one case-folded group are compared, so equal tails mean they differ in the
    // first letter alone, and exactly one must be a type. Outcome and outcome pass. KeyBackSpace
    // and KeyBackspace (both types) fail, as do HelpContextID and helpContextId (the tails
    // differ).
    return aType != bType && a.substr(1) == b.substr(1);
}

// File-level names have an empty scope and stand alone.
std::string qualified(const Declaration &d) { return d.scope.empty() ? d.name : d.scope + "::" + d.name; }

// The pairs of names that break the rule, one line each, with the first file that declares each.
QStringList clashes(const std::vector<Declaration> &all)
{
    // Names are grouped by their folded spelling; only names within one group can clash.
    std::map<std::string, std::vector<const Declaration *>> byFolded;
    for (const Declaration &d : all)
        byFolded[lower(d.name)].push_back(&d);
    // The key leaves out the files, so a pair declared in several files is reported once.
    // try_emplace keeps the line of the first pair met, and the map orders the lines by key.
    std::map<std::string, std::string> out; // the pair and why -> the line that reports it
    for (const auto &[folded, same] : byFolded) {
        for (const Declaration *a : same) {
            for (const Declaration *b : same) {
                // Each unordered pair is taken once, with a the smaller in byte order, where
                // capitals come first: ShowLoadingError before showLoadingError. Identical names
                // are never compared, so redeclarations, definitions and overloads pass.
                if (!(a->name < b->name))
                    continue;
                const bool aType = a->kind == Kind::Type, bType = b->kind == Kind::Type;
                if (typeAndVariable(a->name, aType, b->name, bType))
                    continue; // Outcome outcome
                // The reasons are tried in order: two types, then two functions, then two names of
                // one scope. A function and a variable in different scopes break no rule.
                std::string why;
                if (aType && bType)
                    why = "two types or namespaces";
                else if (a->kind == Kind::Function && b->kind == Kind::Function)
                    why = "two functions";
                else if (a->scope == b->scope)
                    why = "one scope";
                if (why.empty())
                    continue;
                const std::string key = qualified(*a) + " and " + qualified(*b) + ": " + why;
                out.try_emplace(key, qualified(*a) + " (" + a->file + ") and " + qualified(*b) + " (" + b->file
                                         + "): " + why);
            }
        }
    }
    QStringList lines;
    for (const auto &[key, line] : out)
        lines << QString::fromStdString(line);
    return lines;
}

// The names a source's statements use, by what they are: the declarations of all the sources, so
// that a name declared a type anywhere counts as a type.
using DeclaredNames = std::map<std::string, bool, std::less<>>; // name -> declared a type

DeclaredNames declaredNames(const std::vector<Declaration> &all)
{
    DeclaredNames out;
    for (const Declaration &d : all)
        out[d.name] = out[d.name] || d.kind == Kind::Type;
    return out;
}

// The pairs of declared names that differ only in case and stand in one statement of a source (from
// one ';', '{' or '}' to the next), one line each: a window's variable set from a field of a plain
// class (LastFitSize = fit.lastFitSize). Locals and parameters are not declared names.
QStringList statementClashes(const std::string &source, const std::string &file, const DeclaredNames &declared)
{
    std::set<std::string> out;
    std::map<std::string, std::set<std::string>> statement; // folded -> the declared names using it
    // Checks the names gathered since the last statement end. Every name here was found in
    // declared, so find never returns the end.
    auto close = [&] {
        for (const auto &[folded, names] : statement)
            for (const std::string &a : names)
                for (const std::string &b : names)
                    if (a < b && !typeAndVariable(a, declared.find(a)->second, b, declared.find(b)->second))
                        out.insert(file + ": " + a + " and " + b + " in one statement");
        statement.clear();
    };
    for (const std::string &w : tokens(codeOnly(source))) {
        if (w == ";" || w == "{" || w == "}")
            close();
        else if (isIdentifier(w) && !keywords.count(w) && declared.count(w))
            statement[lower(w)].insert(w);
    }
    // The names after the last ';' or brace form a statement too. The set sorts the lines and
    // drops repeats.
    close();
    QStringList lines;
    for (const std::string &line : out)
        lines << QString::fromStdString(line);
    return lines;
}

// The identifiers of a source that spell colour the other way.
QStringList colourSpellings(const std::string &source)
{
    QStringList out;
    for (const std::string &w : tokens(codeOnly(source))) {
        const QString word = QString::fromStdString(w);
        // The match ignores case, so Colour, colour and COLOUR are all found. Each identifier is
        // listed once, in the order first met; comments and texts are gone before the search.
        if (isIdentifier(w) && lower(w).find("colour") != std::string::npos && !out.contains(word))
            out << word;
    }
    return out;
}

// The program's own sources: the layers from the platform up to the entry.
QStringList programSources()
{
    QStringList files;
    // The tests lie outside these layers, so their own names are not checked. The files of all the
    // layers are sorted together, which fixes the order the checks visit them.
    for (const char *layer : {"platform", "app", "frame", "activities", "entry"}) {
        QDirIterator it(QStringLiteral(ZELM_SOURCE_DIR "/") + QLatin1String(layer), {"*.h", "*.cpp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

std::string readSource(const QString &path)
{
    // A file that cannot be opened gives an empty source, and so no names.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The declarations of two small sources, as the files named.
std::vector<Declaration> declarationsOfTwo(const QString &first, const std::string &firstFile, const QString &second,
                                           const std::string &secondFile)
{
    // The first source's declarations come first in the result.
    std::vector<Declaration> both = declarations(first.toStdString(), firstFile);
    const std::vector<Declaration> more = declarations(second.toStdString(), secondFile);
    both.insert(both.end(), more.begin(), more.end());
    return both;
}

} // namespace

class NamingTest : public QObject {
    Q_OBJECT
private slots:
    void clashesFound_data();
    void clashesFound();
    void statementClashesFound_data();
    void statementClashesFound();
    void colourSpelled_data();
    void colourSpelled();
    void programNamesDifferBeyondCase();
    void programSpellsColor();
};

// Small sources, as two files each, and the clashes the rule finds in them.
void NamingTest::clashesFound_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a function of ours beside a design procedure")
        << "class Form64 { void EndRound(); };"
        << "namespace arrange { class OrderingRound { void endRound(); }; }"
        << QStringList{"Form64::EndRound (a.h) and arrange::OrderingRound::endRound (b.h): two functions"};
    // The definition takes Form6 from its qualifier as its scope; the call inside its body is
    // skipped.
    QTest::newRow("an out-of-class definition and a free function")
        << "void Form6::showLoadingError() { ShowLoadingError(); }"
        << "void ShowLoadingError();"
        << QStringList{"ShowLoadingError (b.h) and Form6::showLoadingError (a.h): two functions"};
    QTest::newRow("a namespace beside a window class")
        << "namespace hangman { struct Round; }"
        << "class Hangman : public Form {};"
        << QStringList{"Hangman (b.h) and hangman (a.h): two types or namespaces"};
    // GColor1 is a capitalised constexpr constant and counts as a type, while gcolor1 is a
    // function. They are neither two types nor two functions, but they share one scope, records.
    QTest::newRow("a file name and the records of that file")
        << "namespace records { constexpr const char *GColor1 = \"GColor1.Fil\"; }"
        << "namespace records { constexpr Record gcolor1(int n) { return {n}; } }"
        << QStringList{"records::GColor1 (a.h) and records::gcolor1 (b.h): one scope"};
    // The out-of-class definition's qualifier puts MissCount in Round, beside the field missCount.
    QTest::newRow("two members of one class")
        << "struct Round { int missCount; };"
        << "int Round::MissCount() const { return 1; }"
        << QStringList{"Round::MissCount (b.h) and Round::missCount (a.h): one scope"};
    QTest::newRow("a type and a variable of it")
        << "struct Outcome { bool right; }; Outcome outcome;"
        << "enum class Kind { Plain }; Kind kind();"
        << QStringList{};
    // A field and a function in different scopes: no rule applies.
    QTest::newRow("members of two classes")
        << "struct Page { double left; };"
        << "namespace rt { QString Left(const QString &s, int n); }"
        << QStringList{};
    // Form(QWidget *parent) is a constructor and is not recorded. The function form and the class
    // Form differ only in their first letter and pass as a type and a function.
    QTest::newRow("a constructor is no function of its own")
        << "class Form { public: explicit Form(QWidget *parent); };"
        << "Form &form();"
        << QStringList{};
    // Comments and texts go, the parameter Level stands inside parentheses and LEVEL inside a
    // body. That leaves endRound, level and text, which clash with nothing.
    QTest::newRow("texts, comments, locals and parameters")
        << "// void EndRound();\nconst char *text = \"void EndRound();\";\nvoid endRound(int Level = 1) { int LEVEL; }"
        << "/* void ENDROUND(); */ void level();"
        << QStringList{};
    // The enumerator and the capitalised constant are both types and differ inside the name, so
    // the first-letter allowance does not apply.
    QTest::newRow("a case that differs inside the name")
        << "namespace articles { enum : int { KeyBackSpace = -2 }; }"
        << "namespace scrambler { constexpr int KeyBackspace = 8; }"
        << QStringList{"articles::KeyBackSpace (a.h) and scrambler::KeyBackspace (b.h): two types or namespaces"};
}

void NamingTest::clashesFound()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, expected);
    // The first source is read as a.h and the second as b.h, the names the expected lines give.
    QCOMPARE(clashes(declarationsOfTwo(first, "a.h", second, "b.h")), expected);
}

// Declarations in a header and a source's statements, and the pairs the rule finds in one statement.
void NamingTest::statementClashesFound_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("expected");

    // The two names are declared in different classes, so only the statement rule can catch them.
    const QString fitAndWindow = "struct FitResult { double lastFitSize; }; class Form10 { double LastFitSize = 0; };";
    QTest::newRow("a window's variable set from a field")
        << fitAndWindow << "void Form10::fit() { LastFitSize = fit.lastFitSize; }"
        << QStringList{"b.cpp: LastFitSize and lastFitSize in one statement"};
    QTest::newRow("a field set from a function of another class")
        << "struct Check { int accuracy; }; class Scoreboard { int Accuracy() const; };"
        << "void Game::check(Check &outcome) { outcome.accuracy = scores_.Accuracy(); }"
        << QStringList{"b.cpp: Accuracy and accuracy in one statement"};
    QTest::newRow("a case that differs inside the name")
        << "struct WindowRow { int helpContextId; }; class Form { int HelpContextID; };"
        << "void Window::load() { if (HelpContextID == 0) HelpContextID = row_.helpContextId; }"
        << QStringList{"b.cpp: HelpContextID and helpContextId in one statement"};
    // LastFitSize and fit.lastFitSize stand on either side of ';' and '{', so they fall in two
    // statements.
    QTest::newRow("the two in statements of their own")
        << fitAndWindow << "void Form10::fit() { LastFitSize = 0; if (ok) { size = fit.lastFitSize; } }"
        << QStringList{};
    // The type Outcome and the function outcome pass as a type and a variable.
    QTest::newRow("a type and a variable of it")
        << "struct Outcome { bool right; }; class Round { Outcome outcome() const; };"
        << "void Window::judge() { const Outcome outcome = round_.outcome(); }" << QStringList{};
    // The parameter lastfitsize is declared nowhere outside a body, and the other lastFitSize
    // spellings sit in a comment and a text.
    QTest::newRow("locals, parameters, texts and comments")
        << fitAndWindow
        << "void Form10::fit(double lastfitsize) { LastFitSize = lastfitsize; // fit.lastFitSize\n"
           "setStatus(\"lastFitSize\"); }"
        << QStringList{};
}

void NamingTest::statementClashesFound()
{
    QFETCH(QString, header);
    QFETCH(QString, source);
    QFETCH(QStringList, expected);
    // The names of the header and the source together decide what counts as declared.
    const DeclaredNames declared = declaredNames(declarationsOfTwo(header, "a.h", source, "b.cpp"));
    QCOMPARE(statementClashes(source.toStdString(), "b.cpp", declared), expected);
}

void NamingTest::colourSpelled_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a function") << "void setMessageColour(int colour);" << QStringList{"setMessageColour", "colour"};
    QTest::newRow("a type") << "enum Colour : int { Black = 0 };" << QStringList{"Colour"};
    QTest::newRow("a comment and a text")
        << "// the panel's colour\nconst char *q = \"Save changes made to Panel Colour?\";" << QStringList{};
    // Color, the design's spelling, is not flagged.
    QTest::newRow("the design's spelling") << "void ChoosePanelColor(); int ColorChanged;" << QStringList{};
}

void NamingTest::colourSpelled()
{
    QFETCH(QString, source);
    QFETCH(QStringList, expected);
    QCOMPARE(colourSpellings(source.toStdString()), expected);
}

void NamingTest::programNamesDifferBeyondCase()
{
    const QStringList files = programSources();
    // Fails if 100 or fewer sources are found, so a wrong source folder cannot pass with no names
    // checked.
    QVERIFY2(files.size() > 100, qPrintable(QStringLiteral("only %1 sources found").arg(files.size())));
    std::vector<Declaration> all;
    std::map<std::string, std::string> sources; // file -> source
    for (const QString &path : files) {
        const std::string name = QDir(QStringLiteral(ZELM_SOURCE_DIR)).relativeFilePath(path).toStdString();
        // Each source is kept for the statement pass, which must wait until every file's
        // declarations are known.
        const std::string &source = sources[name] = readSource(path);
        const std::vector<Declaration> found = declarations(source, name);
        all.insert(all.end(), found.begin(), found.end());
    }
    QStringList found = clashes(all);
    const DeclaredNames declared = declaredNames(all);
    for (const auto &[name, source] : sources)
        found << statementClashes(source, name, declared);
    // Each pair is printed as a warning, so a failure shows all of them.
    for (const QString &line : found)
        qWarning().noquote() << line;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 pairs of names differ only in case").arg(found.size())));
}

void NamingTest::programSpellsColor()
{
    QStringList found;
    for (const QString &path : programSources()) {
        const QString name = QDir(QStringLiteral(ZELM_SOURCE_DIR)).relativeFilePath(path);
        for (const QString &w : colourSpellings(readSource(path)))
            found << name + QLatin1String(": ") + w;
    }
    for (const QString &line : found)
        qWarning().noquote() << line;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 identifiers spell Colour").arg(found.size())));
}

QTEST_GUILESS_MAIN(NamingTest)
#include "naming_test.moc"
