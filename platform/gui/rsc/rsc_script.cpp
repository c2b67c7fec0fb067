/*
 * Reads a resource script line by line into ScriptResource records and stops at the first fault
 * with a ScriptError that names a line. ParseScript drives it: Tokenize splits a line, LineReader
 * hands out the tokens with type and range checks, and ReadAttribute or ReadControl stores them in
 * the resource that is open. At 'end', CheckComplete tests that resource alone, using the set of
 * attribute names collected since it was opened. CheckReferences runs last, over the whole script,
 * because a resource may refer to a picture that comes later in the text.
 */
#include "rsc_script.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace {

// The quoted flag keeps a text apart from a word with the same characters: "12" in quotes is no
// number, and an empty text still counts as a token.
struct Token {
  bool quoted = false;
  std::string text;
};

// Ties the keyword of a resource's opening line to its kind and to whether a name is required or
// forbidden there.
struct KindInfo {
  ResourceKind kind;
  const char* keyword;
  bool named;  // generates a class, so it must have a name
};

// The kinds marked true are the ones for which ShapeOf in rsc_emit.cpp gives a class prefix, and
// the two must stay in step, because a class name is that prefix plus the resource's name.
// KindKeyword searches the same rows for error messages.
const KindInfo kKinds[] = {
    {ResourceKind::Application, "application", false},
    {ResourceKind::String, "string", true},
    {ResourceKind::SysIcon, "sysicon", false},
    {ResourceKind::SysBitmap, "sysbitmap", false},
    {ResourceKind::Icon, "icon", true},
    {ResourceKind::Bitmap, "bitmap", false},
    {ResourceKind::InfoBox, "infobox", true},
    {ResourceKind::QueryBox, "querybox", true},
    {ResourceKind::ModelessDialog, "modelessdialog", true},
    {ResourceKind::ModalDialog, "modaldialog", true},
};

// Each class here also has a row in LibraryHeader of rsc_emit.cpp. EmitHeader makes a std::string
// from the pointer found there, so a class added here needs a row there too.
const std::set<std::string> kControlClasses = {
    "PushButton",  "OKButton", "CancelButton", "CheckBox", "FixedText",
    "FixedBitmap", "GroupBox", "Edit",         "Control",
};

bool IsDialog(ResourceKind k) {
  return k == ResourceKind::ModalDialog || k == ResourceKind::ModelessDialog;
}
bool IsMessBox(ResourceKind k) { return k == ResourceKind::InfoBox || k == ResourceKind::QueryBox; }
bool IsPicture(ResourceKind k) {
  return k == ResourceKind::SysIcon || k == ResourceKind::SysBitmap;
}

// Names end up as C++ identifiers in the generated code, hence letters, digits and underscores
// with no digit in front. The casts matter because the ctype functions are undefined for negative
// char values.
bool IsIdentifier(const std::string& s) {
  if (s.empty() || !(std::isalpha((unsigned char)s[0]) || s[0] == '_')) return false;
  for (char c : s)
    if (!(std::isalnum((unsigned char)c) || c == '_')) return false;
  return true;
}

// Splits one line into words and quoted texts; '#' outside a text starts
// a comment.
std::vector<Token> Tokenize(const std::string& line, int lineNo) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // Skipping '\r' lets a script with CRLF line ends parse like one with LF, since getline leaves
    // that character at the end of the line.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token t;
      t.quoted = true;
      ++i;
      for (;;) {
        if (i >= line.size()) throw ScriptError(lineNo, "text without its closing quote");
        char d = line[i++];
        if (d == '"') break;
        if (d == '\\') {
          if (i >= line.size()) throw ScriptError(lineNo, "text without its closing quote");
          const char e = line[i++];
          if (e == 'n')
            d = '\n';
          else if (e == '"' || e == '\\')
            d = e;
          else
            throw ScriptError(lineNo, std::string("unknown escape \\") + e);
        }
        t.text += d;
      }
      tokens.push_back(t);
    } else {
      Token t;
      // A quote or '#' ends a word even without a space before it: title"A" gives the word title
      // and the text A.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
             line[i] != '"' && line[i] != '#')
        t.text += line[i++];
      tokens.push_back(t);
    }
  }
  return tokens;
}

// Base 0 accepts decimal, 0x hexadecimal and leading-zero octal, so 0x10 is 16, 010 is 8, and 08
// is no number. The whole token must be used up, and the digit test turns away a leading '+',
// which strtol alone would take.
bool IsNumber(const Token& t) {
  if (t.quoted || t.text.empty()) return false;
  const char* s = t.text.c_str();
  char* end = nullptr;
  std::strtol(s, &end, 0);
  return *end == '\0' && std::isdigit((unsigned char)s[s[0] == '-' ? 1 : 0]);
}

// Walks the tokens of one line.
class LineReader {
 public:
  // The reader owns its tokens, so a copy of it has its own position and can look ahead without
  // moving the original.
  LineReader(std::vector<Token> tokens, int line) : tokens_(std::move(tokens)), line_(line) {}

  bool done() const { return pos_ >= tokens_.size(); }
  int line() const { return line_; }

  // Takes the next token if it is unquoted and moves on; on a throw the position stays put. The
  // argument is wording for the error message, not a value to match.
  std::string word(const char* what) {
    if (done() || tokens_[pos_].quoted) throw ScriptError(line_, std::string("expected ") + what);
    return tokens_[pos_++].text;
  }
  std::string text(const char* what) {
    if (done() || !tokens_[pos_].quoted)
      throw ScriptError(line_, std::string("expected the text of ") + what);
    return tokens_[pos_++].text;
  }
  // Both bounds are inclusive. A value too large for long is clamped by strtol to the end of its
  // range, so it fails the range test here rather than wrapping round.
  long number(const char* what, long min, long max) {
    if (done() || !IsNumber(tokens_[pos_]))
      throw ScriptError(line_, std::string("expected a number for ") + what);
    const long v = std::strtol(tokens_[pos_++].text.c_str(), nullptr, 0);
    if (v < min || v > max)
      throw ScriptError(line_, std::string(what) + " must lie within " + std::to_string(min) +
                                   ".." + std::to_string(max));
    return v;
  }
  bool nextIsNumber() const { return !done() && IsNumber(tokens_[pos_]); }
  void expectEnd() {
    if (!done()) throw ScriptError(line_, "unexpected '" + tokens_[pos_].text + "'");
  }

 private:
  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
  int line_;
};

// Ids are emitted as unsigned short constants, so 65535 is the largest that fits; callers pass 1
// as the minimum, which leaves 0 free to mean none.
constexpr long kMaxId = 65535;
constexpr long kMinCoord = -32768, kMaxCoord = 32767;

// Reads the rest of a 'control' line: class, local id, then attributes in any order, each at most
// once. It consumes tokens until the line is used up, so its caller needs no expectEnd.
ScriptControl ReadControl(LineReader& in) {
  ScriptControl c;
  c.line = in.line();
  c.className = in.word("a control class");
  if (!kControlClasses.count(c.className))
    throw ScriptError(in.line(), "unknown control class " + c.className);
  c.id = int(in.number("the local id", 1, kMaxId));
  std::set<std::string> seen;
  while (!in.done()) {
    const std::string key = in.word("a control attribute");
    if (!seen.insert(key).second)
      throw ScriptError(in.line(), "control attribute " + key + " given twice");
    if (key == "place") {
      c.x = int(in.number("x", kMinCoord, kMaxCoord));
      c.y = int(in.number("y", kMinCoord, kMaxCoord));
    } else if (key == "size") {
      c.width = int(in.number("the width", 0, kMaxCoord));
      c.height = int(in.number("the height", 0, kMaxCoord));
    } else if (key == "style") {
      // Sixteen bits match the four hexadecimal digits that the emitter prints for a style.
      c.style = unsigned(in.number("the style", 0, 0xffff));
    } else if (key == "text") {
      // Kept apart from the text itself, so that an empty text is emitted as an empty literal and
      // a missing one as nullptr.
      c.hasText = true;
      c.text = in.text("the control");
    } else if (key == "bitmap") {
      if (c.className != "FixedBitmap")
        throw ScriptError(in.line(), "only a FixedBitmap shows a bitmap");
      c.bitmap = int(in.number("the bitmap", 1, kMaxId));
    } else if (key == "binds") {
      c.bindsClass = in.word("the bound class");
      if (!IsIdentifier(c.bindsClass))
        throw ScriptError(in.line(), "the bound class must be a C++ name");
      c.bindsHeader = in.text("the bound class's header");
    } else {
      throw ScriptError(in.line(), "unknown control attribute " + key);
    }
  }
  // Text, bitmap and binds may be left out and then keep their defaults, while these three have to
  // be written even when they are 0.
  if (!seen.count("place") || !seen.count("size") || !seen.count("style"))
    throw ScriptError(in.line(), "a control needs place, size and style");
  return c;
}

// Handles one line inside an open resource. The names gathered in seen serve twice: to refuse a
// repeated attribute now, and to tell CheckComplete at 'end' which ones were given. Only 'control'
// may repeat, so it is not recorded.
void ReadAttribute(ScriptResource& r, LineReader& in, std::set<std::string>& seen) {
  const std::string key = in.word("an attribute or 'end'");
  if (key != "control" && !seen.insert(key).second)
    throw ScriptError(in.line(), key + " given twice");
  const ResourceKind k = r.kind;
  // Builds the error without throwing it, so the throw stays visible at each place that uses it.
  auto wrongKind = [&] {
    return ScriptError(in.line(), key + " does not belong in a " + KindKeyword(k));
  };
  if (key == "control") {
    if (!IsDialog(k)) throw wrongKind();
    r.controls.push_back(ReadControl(in));
    return;
  }
  if (key == "title") {
    if (!IsDialog(k)) throw wrongKind();
    r.hasTitle = true;
    r.title = in.text("the title");
  } else if (key == "place") {
    if (!IsDialog(k)) throw wrongKind();
    r.x = int(in.number("x", kMinCoord, kMaxCoord));
    r.y = int(in.number("y", kMinCoord, kMaxCoord));
  } else if (key == "size") {
    if (!IsDialog(k)) throw wrongKind();
    r.width = int(in.number("the width", 0, kMaxCoord));
    r.height = int(in.number("the height", 0, kMaxCoord));
  } else if (key == "style") {
    if (!IsDialog(k)) throw wrongKind();
    r.style = unsigned(in.number("the style", 0, 0xffff));
  } else if (key == "text") {
    if (!IsMessBox(k) && k != ResourceKind::String) throw wrongKind();
    r.text = in.text("the resource");
  } else if (key == "buttons") {
    if (!IsMessBox(k)) throw wrongKind();
    r.buttons = in.word("the buttons");
    if (r.buttons != "ok" && r.buttons != "okcancel" && r.buttons != "yesno")
      throw ScriptError(in.line(), "buttons are ok, okcancel or yesno");
  } else if (key == "default") {
    if (!IsMessBox(k)) throw wrongKind();
    r.defaultButton = in.word("the default button");
  } else if (key == "image") {
    if (k != ResourceKind::Icon && k != ResourceKind::Bitmap) throw wrongKind();
    r.image = int(in.number("the image", 1, kMaxId));
  } else if (key == "file") {
    if (!IsPicture(k)) throw wrongKind();
    r.file = in.text("the file name");
  } else if (key == "font") {
    if (k != ResourceKind::Application) throw wrongKind();
    // The font's six label and number pairs must come in exactly this order. Each row points at
    // the field it fills, so the loop checks the label, then the range, then stores.
    const struct {
      const char* name;
      int* field;
      long min, max;
    } fields[] = {{"family", &r.fontFamily, 0, 255},     {"weight", &r.fontWeight, 0, 255},
                  {"charset", &r.fontCharSet, 0, 255},   {"pitch", &r.fontPitch, 0, 255},
                  {"width", &r.fontWidth, 0, kMaxCoord}, {"height", &r.fontHeight, 0, kMaxCoord}};
    for (const auto& f : fields) {
      if (in.word(f.name) != f.name)
        throw ScriptError(in.line(), std::string("expected ") + f.name);
      *f.field = int(in.number(f.name, f.min, f.max));
    }
  } else if (key == "look3d") {
    if (k != ResourceKind::Application) throw wrongKind();
    const std::string v = in.word("on or off");
    if (v != "on" && v != "off") throw ScriptError(in.line(), "look3d is on or off");
    r.look3d = v == "on";
  } else {
    throw ScriptError(in.line(), "unknown attribute " + key);
  }
  in.expectEnd();
}

// Runs at 'end' because the attributes may come in any order. A missing one is reported on the
// line that opened the resource.
void CheckComplete(const ScriptResource& r, const std::set<std::string>& seen) {
  const auto need = [&](const char* key) {
    if (!seen.count(key))
      throw ScriptError(
          r.line, std::string(KindKeyword(r.kind)) + " " + std::to_string(r.id) + " needs " + key);
  };
  if (IsDialog(r.kind)) {
    for (const char* key : {"title", "place", "size", "style"}) need(key);
    // The class and local id together form the member name in the generated dialog, such as
    // aFixedText7, so the pair must be unique. FixedText 1 and Edit 1 can stand side by side.
    std::set<std::pair<std::string, int>> ids;
    for (const ScriptControl& c : r.controls)
      if (!ids.insert({c.className, c.id}).second)
        throw ScriptError(c.line,
                          c.className + " " + std::to_string(c.id) + " given twice in this dialog");
  } else if (IsMessBox(r.kind)) {
    for (const char* key : {"buttons", "default", "text"}) need(key);
    const std::string& b = r.buttons;
    const std::string& d = r.defaultButton;
    // The default can be judged only once both words are known. Buttons okcancel with default yes
    // fails here; ButtonCode in the emitter turns any word it does not list into the No button, so
    // it relies on this test.
    const bool valid = (b == "ok" && d == "ok") ||
                       (b == "okcancel" && (d == "ok" || d == "cancel")) ||
                       (b == "yesno" && (d == "yes" || d == "no"));
    if (!valid) throw ScriptError(r.line, "default button " + d + " is not one of " + b);
  } else if (r.kind == ResourceKind::String) {
    need("text");
  } else if (IsPicture(r.kind)) {
    need("file");
  } else if (r.kind == ResourceKind::Icon || r.kind == ResourceKind::Bitmap) {
    need("image");
  } else if (r.kind == ResourceKind::Application) {
    need("font");
  }
}

// Cross-resource rules: unique ids and names, and every picture that a
// record or a FixedBitmap refers to is there.
void CheckReferences(const Script& script) {
  // Ids are unique within a kind, so icon 300 and sysicon 300 may both exist. Names are unique
  // across all kinds, because each becomes a constant in the same generated header.
  std::set<std::pair<int, int>> ids;
  std::map<std::string, int> names;
  std::set<int> icons, bitmaps;
  for (const ScriptResource& r : script.resources) {
    if (!ids.insert({int(r.kind), r.id}).second)
      throw ScriptError(
          r.line, std::string(KindKeyword(r.kind)) + " " + std::to_string(r.id) + " given twice");
    if (!r.name.empty() && !names.emplace(r.name, r.line).second)
      throw ScriptError(r.line, "the name " + r.name + " is taken");
    if (r.kind == ResourceKind::SysIcon) icons.insert(r.id);
    if (r.kind == ResourceKind::SysBitmap) bitmaps.insert(r.id);
  }
  // A second pass, made once all picture ids are collected, so that an icon may stand before the
  // sysicon it shows.
  for (const ScriptResource& r : script.resources) {
    if (r.kind == ResourceKind::Icon && !icons.count(r.image))
      throw ScriptError(r.line, "there is no sysicon " + std::to_string(r.image));
    if (r.kind == ResourceKind::Bitmap && !bitmaps.count(r.image))
      throw ScriptError(r.line, "there is no sysbitmap " + std::to_string(r.image));
    for (const ScriptControl& c : r.controls)
      if (c.bitmap && !bitmaps.count(c.bitmap))
        throw ScriptError(c.line, "there is no sysbitmap " + std::to_string(c.bitmap));
  }
}

}  // namespace

// The table covers every ResourceKind, so the question mark is a fallback for a kind that has no
// row in it.
const char* KindKeyword(ResourceKind kind) {
  for (const KindInfo& k : kKinds)
    if (k.kind == kind) return k.keyword;
  return "?";
}

// Alternates between two states: with no resource open, a line must start one; with one open, a
// line is an attribute or 'end'. Blank and comment lines count towards line numbers but are
// otherwise skipped. An empty script gives an empty result.
Script ParseScript(const std::string& text) {
  Script script;
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  // Points into script.resources. It stays valid because nothing is appended while a resource is
  // open, and 'end' resets it before the next push_back could move the elements.
  ScriptResource* open = nullptr;
  std::set<std::string> seen;
  while (std::getline(lines, line)) {
    ++lineNo;
    std::vector<Token> tokens = Tokenize(line, lineNo);
    if (tokens.empty()) continue;
    LineReader in(std::move(tokens), lineNo);
    if (open) {
      if (in.nextIsNumber()) throw ScriptError(lineNo, "expected an attribute or 'end'");
      // The test for 'end' is made on a copy, so that ReadAttribute still finds the attribute's
      // name as the first token of the original reader.
      LineReader peek = in;
      if (peek.word("an attribute") == "end") {
        peek.expectEnd();
        CheckComplete(*open, seen);
        open = nullptr;
      } else {
        ReadAttribute(*open, in, seen);
      }
      continue;
    }
    const std::string keyword = in.word("a resource kind");
    const KindInfo* info = nullptr;
    for (const KindInfo& k : kKinds)
      if (keyword == k.keyword) info = &k;
    if (!info) throw ScriptError(lineNo, "unknown resource kind " + keyword);
    ScriptResource r;
    r.kind = info->kind;
    r.line = lineNo;
    // A first token that is not a number is taken as the name: 'string S_X 256' has one,
    // 'sysbitmap 300' has none. The table's flag then decides whether that is right for the kind.
    if (!in.nextIsNumber()) {
      r.name = in.word("the resource's name");
      if (!IsIdentifier(r.name)) throw ScriptError(lineNo, "a name must be a C++ name: " + r.name);
    }
    if (info->named && r.name.empty())
      throw ScriptError(lineNo, std::string("a ") + keyword + " needs a name");
    if (!info->named && !r.name.empty())
      throw ScriptError(lineNo, std::string("a ") + keyword + " has no name");
    r.id = int(in.number("the resource id", 1, kMaxId));
    in.expectEnd();
    script.resources.push_back(r);
    open = &script.resources.back();
    seen.clear();
  }
  // The text ran out inside a resource; the error names the line where it was opened, not the last
  // line.
  if (open)
    throw ScriptError(open->line, std::string(KindKeyword(open->kind)) + " without its 'end'");
  CheckReferences(script);
  return script;
}
