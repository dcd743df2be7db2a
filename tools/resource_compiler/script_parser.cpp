#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "tools/resource_compiler/script_expression.h"
#include "tools/resource_compiler/script_files.h"
#include "tools/resource_compiler/script_lexer.h"
#include "tools/resource_compiler/script_model.h"

namespace rc {

namespace {

constexpr std::uint32_t kChild = 0x40000000u;
constexpr std::uint32_t kVisible = 0x10000000u;
constexpr std::uint32_t kPopup = 0x80000000u;
constexpr std::uint32_t kBorder = 0x00800000u;
constexpr std::uint32_t kSysMenu = 0x00080000u;
constexpr std::uint32_t kCaption = 0x00C00000u;
constexpr std::uint32_t kTabStop = 0x00010000u;
constexpr std::uint32_t kGroup = 0x00020000u;
constexpr std::uint32_t kVScroll = 0x00200000u;
constexpr std::uint32_t kSetFont = 0x40u;

// The short control statements: their class, default style (added to
// WS_CHILD | WS_VISIBLE) and whether they start with a text.
struct ShortControl {
  const char* class_name;
  std::uint32_t style;
  bool has_text;
};

const std::map<std::string, ShortControl>& ShortControls() {
  static const std::map<std::string, ShortControl> table = {
      {"LTEXT", {"Static", 0x0u | kGroup, true}},
      {"RTEXT", {"Static", 0x2u | kGroup, true}},
      {"CTEXT", {"Static", 0x1u | kGroup, true}},
      {"ICON", {"Static", 0x3u, true}},
      {"PUSHBUTTON", {"Button", 0x0u | kTabStop, true}},
      {"DEFPUSHBUTTON", {"Button", 0x1u | kTabStop, true}},
      {"PUSHBOX", {"Button", 0xAu | kTabStop, true}},
      {"CHECKBOX", {"Button", 0x2u | kTabStop, true}},
      {"AUTOCHECKBOX", {"Button", 0x3u | kTabStop, true}},
      {"STATE3", {"Button", 0x5u | kTabStop, true}},
      {"AUTO3STATE", {"Button", 0x6u | kTabStop, true}},
      {"RADIOBUTTON", {"Button", 0x4u, true}},
      {"AUTORADIOBUTTON", {"Button", 0x9u, true}},
      {"GROUPBOX", {"Button", 0x7u, true}},
      {"EDITTEXT", {"Edit", 0x0u | kBorder | kTabStop, false}},
      {"LISTBOX", {"ListBox", 0x1u | kBorder | kVScroll | kTabStop, false}},
      {"COMBOBOX", {"ComboBox", 0x1u | kTabStop, false}},
      {"SCROLLBAR", {"ScrollBar", 0x0u, false}},
  };
  return table;
}

// Class keywords of the CONTROL statement, in the spelling the controls use.
std::string ClassName(const std::string& word) {
  static const std::map<std::string, std::string> names = {
      {"BUTTON", "Button"}, {"EDIT", "Edit"},         {"STATIC", "Static"},
      {"LISTBOX", "ListBox"}, {"COMBOBOX", "ComboBox"}, {"SCROLLBAR", "ScrollBar"},
  };
  std::string upper = word;
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  auto it = names.find(upper);
  return it == names.end() ? word : it->second;
}

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), ::toupper);
  return s;
}

const std::set<std::string> kMemoryOptions = {"PRELOAD",     "LOADONCALL", "MOVEABLE",
                                              "FIXED",       "PURE",       "IMPURE",
                                              "DISCARDABLE", "SHARED",     "NONSHARED"};

class Parser {
 public:
  Parser(const std::string& path, const std::vector<std::string>& include_dirs)
      : lexer_(path, include_dirs) {
    script_.file_name = path;
  }

  Script Run() {
    while (lexer_.Peek().kind != TokenKind::End) Statement();
    script_.inputs = lexer_.FilesRead();
    return std::move(script_);
  }

 private:
  // The lexer as a source for expressions.
  const Token& Peek() { return lexer_.Peek(); }
  Token Take() { return lexer_.Take(); }

  bool IsWord(const Token& t, const char* word) const {
    return t.kind == TokenKind::Identifier && Upper(t.text) == word;
  }
  bool IsPunct(const Token& t, const char* p) const {
    return t.kind == TokenKind::Punct && t.text == p;
  }
  bool AcceptPunct(const char* p) {
    if (!IsPunct(Peek(), p)) return false;
    Take();
    return true;
  }
  [[noreturn]] void Fail(const Token& at, const std::string& message) {
    throw ScriptError{at.place, message};
  }
  std::string Describe(const Token& t) const {
    if (t.kind == TokenKind::End) return "end of file";
    if (t.kind == TokenKind::String) return "\"" + t.text + "\"";
    return "'" + t.text + "'";
  }
  void ExpectComma(const char* after) {
    if (!AcceptPunct(","))
      Fail(Peek(), std::string("',' expected after ") + after + ", found " + Describe(Peek()));
  }
  long Number() {
    ExpressionReader<Parser> reader(*this);
    return reader.Read();
  }
  // A style: the default, then each '|' term added, or removed after NOT.
  std::uint32_t Style(std::uint32_t value) {
    ExpressionReader<Parser> reader(*this);
    do {
      if (IsWord(Peek(), "NOT")) {
        Take();
        value &= ~static_cast<std::uint32_t>(reader.ReadTerm());
      } else {
        value |= static_cast<std::uint32_t>(reader.ReadTerm());
      }
    } while (AcceptPunct("|"));
    return value;
  }
  std::string String(const char* what) {
    if (Peek().kind != TokenKind::String)
      Fail(Peek(), std::string("text expected for ") + what + ", found " + Describe(Peek()));
    return Take().text;
  }
  void Begin(const char* what) {
    const Token t = Take();
    if (!IsWord(t, "BEGIN") && !IsPunct(t, "{"))
      Fail(t, std::string("BEGIN expected for ") + what + ", found " + Describe(t));
  }
  bool AcceptEnd() {
    if (IsWord(Peek(), "END") || IsPunct(Peek(), "}")) {
      Take();
      return true;
    }
    if (Peek().kind == TokenKind::End) Fail(Peek(), "END expected before end of file");
    return false;
  }
  ResourceName Name(const char* what) {
    const Token& t = Peek();
    ResourceName name;
    if (t.kind == TokenKind::Identifier) {
      name.name = Upper(Take().text);
    } else if (t.kind == TokenKind::String) {
      name.name = Upper(Take().text);
    } else if (t.kind == TokenKind::Number || IsPunct(t, "(") || IsPunct(t, "-")) {
      name.numeric = true;
      name.id = Number();
    } else {
      Fail(t, std::string("name or number expected for ") + what + ", found " + Describe(t));
    }
    return name;
  }
  std::string DescribeName(const ResourceName& n) const {
    return n.numeric ? std::to_string(n.id) : n.name;
  }
  void SkipMemoryOptions() {
    while (Peek().kind == TokenKind::Identifier && kMemoryOptions.count(Upper(Peek().text)))
      Take();
  }

  void Statement() {
    const Token first = Peek();
    if (IsWord(first, "STRINGTABLE")) {
      Take();
      StringTable();
      return;
    }
    if (IsWord(first, "LANGUAGE")) {
      Take();
      Number();
      ExpectComma("LANGUAGE");
      Number();
      return;
    }
    const ResourceName name = Name("a resource");
    const Token type = Take();
    const std::string word = type.kind == TokenKind::Identifier ? Upper(type.text) : "";
    if (word == "DIALOG" || word == "DIALOGEX") {
      Dialog(name, type, word == "DIALOGEX");
    } else if (word == "MENU") {
      Menu(name, type);
    } else if (word == "ACCELERATORS") {
      Accelerators(name, type);
    } else if (word == "BITMAP" || word == "CURSOR" || word == "ICON") {
      File(name, type, word == "BITMAP" ? FileKind::Bitmap : word == "CURSOR" ? FileKind::Cursor : FileKind::Icon);
    } else {
      Fail(type, "unknown resource type " + Describe(type) + " for " + DescribeName(name));
    }
  }

  template <typename Def>
  void CheckUnique(const std::vector<Def>& defs, const ResourceName& name, const Token& at,
                   const char* kind) {
    for (const Def& d : defs)
      if (d.name == name)
        Fail(at, std::string("duplicate ") + kind + " " + DescribeName(name) + " (first at line " +
                     std::to_string(d.place.line) + ")");
  }

  void Dialog(const ResourceName& name, const Token& type, bool extended) {
    CheckUnique(script_.dialogs, name, type, "dialog");
    DialogDef d;
    d.name = name;
    d.place = type.place;
    SkipMemoryOptions();
    d.x = Number();
    ExpectComma("the dialog's x");
    d.y = Number();
    ExpectComma("the dialog's y");
    d.cx = Number();
    ExpectComma("the dialog's width");
    d.cy = Number();
    if (extended && AcceptPunct(",")) Number();  // help id
    bool has_style = false;
    for (;;) {
      const Token t = Peek();
      if (IsWord(t, "BEGIN") || IsPunct(t, "{")) break;
      if (t.kind != TokenKind::Identifier) Fail(t, "dialog option or BEGIN expected, found " + Describe(t));
      const std::string option = Upper(Take().text);
      if (option == "STYLE") {
        d.style = Style(0);
        has_style = true;
      } else if (option == "EXSTYLE") {
        d.ex_style = Style(0);
      } else if (option == "CAPTION") {
        d.caption = String("CAPTION");
      } else if (option == "FONT") {
        d.font_size = Number();
        ExpectComma("the font size");
        d.font_face = String("FONT");
        if (AcceptPunct(",")) d.font_weight = Number();
        if (AcceptPunct(",")) d.font_italic = Number();
        if (AcceptPunct(",")) Number();  // character set
      } else if (option == "MENU") {
        d.menu = Name("MENU");
      } else if (option == "CLASS") {
        d.class_name = Peek().kind == TokenKind::String ? Take().text : Name("CLASS").name;
      } else if (option == "CHARACTERISTICS" || option == "VERSION") {
        Number();
      } else if (option == "LANGUAGE") {
        Number();
        ExpectComma("LANGUAGE");
        Number();
      } else {
        Fail(t, "unknown dialog option " + Describe(t));
      }
    }
    if (!has_style) d.style = kPopup | kBorder | kSysMenu;
    if (!d.caption.empty()) d.style |= kCaption;
    if (d.font_size != 0) d.style |= kSetFont;
    Begin("the dialog");
    while (!AcceptEnd()) d.controls.push_back(Control(extended));
    script_.dialogs.push_back(std::move(d));
  }

  std::string ControlText() {
    const Token& t = Peek();
    if (t.kind == TokenKind::String) return Take().text;
    if (t.kind == TokenKind::Identifier) return Upper(Take().text);
    return "#" + std::to_string(Number());  // an icon by number
  }

  void Rectangle(ControlDef& c) {
    c.x = Number();
    ExpectComma("the control's x");
    c.y = Number();
    ExpectComma("the control's y");
    c.cx = Number();
    ExpectComma("the control's width");
    c.cy = Number();
  }

  ControlDef Control(bool extended) {
    const Token keyword = Take();
    if (keyword.kind != TokenKind::Identifier)
      Fail(keyword, "control statement or END expected, found " + Describe(keyword));
    const std::string word = Upper(keyword.text);
    ControlDef c;
    if (word == "CONTROL") {
      c.text = ControlText();
      ExpectComma("the control's text");
      c.id = Number();
      ExpectComma("the control's id");
      c.class_name = Peek().kind == TokenKind::String ? Take().text : ClassName(Name("the class").name);
      ExpectComma("the control's class");
      c.style = Style(kChild | kVisible);
      ExpectComma("the control's style");
      Rectangle(c);
      if (AcceptPunct(",")) c.ex_style = Style(0);
      if (extended && AcceptPunct(",")) Number();  // help id
      return c;
    }
    auto it = ShortControls().find(word);
    if (it == ShortControls().end()) Fail(keyword, "unknown control statement " + Describe(keyword));
    const ShortControl& sc = it->second;
    c.class_name = sc.class_name;
    if (sc.has_text) {
      c.text = ControlText();
      ExpectComma("the control's text");
    }
    c.id = Number();
    ExpectComma("the control's id");
    c.style = kChild | kVisible | sc.style;
    if (word == "ICON") {
      c.x = Number();
      ExpectComma("the icon's x");
      c.y = Number();
      if (AcceptPunct(",")) {
        c.cx = Number();
        ExpectComma("the icon's width");
        c.cy = Number();
        if (AcceptPunct(",")) c.style = Style(c.style);
        if (AcceptPunct(",")) c.ex_style = Style(0);
      }
      return c;
    }
    Rectangle(c);
    if (AcceptPunct(",")) c.style = Style(c.style);
    if (AcceptPunct(",")) c.ex_style = Style(0);
    if (extended && AcceptPunct(",")) Number();  // help id
    return c;
  }

  void MenuOptions(MenuItemDef& item) {
    static const std::map<std::string, std::uint32_t> kOptions = {
        {"CHECKED", 0x0008u},      {"GRAYED", 0x0001u},   {"INACTIVE", 0x0002u},
        {"MENUBARBREAK", 0x0020u}, {"MENUBREAK", 0x0040u}, {"HELP", 0x4000u},
        {"OWNERDRAW", 0x0100u},
    };
    for (;;) {
      if (AcceptPunct(",")) continue;
      const Token& t = Peek();
      if (t.kind != TokenKind::Identifier) return;
      auto it = kOptions.find(Upper(t.text));
      if (it == kOptions.end()) return;
      Take();
      item.flags |= it->second;
    }
  }

  // Reads the items of one level up to its END; returns false when empty.
  void MenuLevel(std::vector<MenuItemDef>& items, const Token& opened) {
    Begin("the menu");
    const std::size_t first = items.size();
    std::size_t last = items.size();
    while (!AcceptEnd()) {
      const Token t = Take();
      last = items.size();
      MenuItemDef item;
      if (IsWord(t, "MENUITEM")) {
        if (IsWord(Peek(), "SEPARATOR")) {
          Take();
          item.flags = 0x0800u;
          items.push_back(item);
          continue;
        }
        item.text = String("MENUITEM");
        ExpectComma("the menu item's text");
        item.id = Number();
        MenuOptions(item);
        items.push_back(item);
      } else if (IsWord(t, "POPUP")) {
        item.text = String("POPUP");
        item.flags = 0x0010u;
        MenuOptions(item);
        items.push_back(item);
        MenuLevel(items, t);
      } else {
        Fail(t, "MENUITEM, POPUP or END expected, found " + Describe(t));
      }
    }
    if (items.size() == first) Fail(opened, "empty menu");
    items[last].flags |= 0x0080u;  // MF_END on the last item of this level
  }

  void Menu(const ResourceName& name, const Token& type) {
    CheckUnique(script_.menus, name, type, "menu");
    MenuDef m;
    m.name = name;
    m.place = type.place;
    SkipMemoryOptions();
    MenuLevel(m.items, type);
    script_.menus.push_back(std::move(m));
  }

  void Accelerators(const ResourceName& name, const Token& type) {
    CheckUnique(script_.accelerators, name, type, "accelerator table");
    AcceleratorTableDef table;
    table.name = name;
    table.place = type.place;
    SkipMemoryOptions();
    Begin("the accelerators");
    while (!AcceptEnd()) {
      const Token event = Peek();
      AcceleratorDef a;
      bool control_char = false;
      if (event.kind == TokenKind::String) {
        Take();
        const std::string& s = event.text;
        if (s.size() == 2 && s[0] == '^') {
          control_char = true;
          a.key = std::toupper(static_cast<unsigned char>(s[1]));
        } else if (s.size() == 1) {
          a.key = static_cast<unsigned char>(s[0]);
        } else {
          Fail(event, "an accelerator key is one character or ^ and a letter, not " + Describe(event));
        }
      } else {
        a.key = Number();
      }
      ExpectComma("the accelerator's key");
      a.command = Number();
      while (AcceptPunct(",")) {
        const Token option = Take();
        const std::string w = option.kind == TokenKind::Identifier ? Upper(option.text) : "";
        if (w == "VIRTKEY") a.flags |= 0x01;
        else if (w == "ASCII") a.flags &= static_cast<std::uint8_t>(~0x01);
        else if (w == "NOINVERT") a.flags |= 0x02;
        else if (w == "SHIFT") a.flags |= 0x04;
        else if (w == "CONTROL") a.flags |= 0x08;
        else if (w == "ALT") a.flags |= 0x10;
        else Fail(option, "unknown accelerator option " + Describe(option));
      }
      if (control_char) {
        if (a.flags & 0x01) a.flags |= 0x08;
        else a.key = a.key - 'A' + 1;
      } else if ((a.flags & 0x01) && event.kind == TokenKind::String) {
        a.key = std::toupper(static_cast<int>(a.key));
      }
      table.entries.push_back(a);
    }
    script_.accelerators.push_back(std::move(table));
  }

  void StringTable() {
    SkipMemoryOptions();
    while (IsWord(Peek(), "LANGUAGE") || IsWord(Peek(), "CHARACTERISTICS") || IsWord(Peek(), "VERSION")) {
      const bool language = IsWord(Take(), "LANGUAGE");
      Number();
      if (language) {
        ExpectComma("LANGUAGE");
        Number();
      }
    }
    Begin("the string table");
    while (!AcceptEnd()) {
      const Token at = Peek();
      StringDef s;
      s.place = at.place;
      s.id = Number();
      AcceptPunct(",");
      s.text = String("the string");
      for (const StringDef& other : script_.strings)
        if (other.id == s.id)
          Fail(at, "duplicate string " + std::to_string(s.id) + " (first at line " +
                       std::to_string(other.place.line) + ")");
      script_.strings.push_back(std::move(s));
    }
  }

  void File(const ResourceName& name, const Token& type, FileKind kind) {
    FileDef f;
    f.kind = kind;
    f.name = name;
    f.place = type.place;
    for (const FileDef& other : script_.files)
      if (other.kind == kind && other.name == name)
        Fail(type, "duplicate " + Upper(type.text) + " " + DescribeName(name));
    SkipMemoryOptions();
    const Token file = Take();
    if (file.kind != TokenKind::String && file.kind != TokenKind::Identifier)
      Fail(file, "file name expected, found " + Describe(file));
    f.file_name = file.text;
    std::string path = file.text;
    std::replace(path.begin(), path.end(), '\\', '/');
    namespace fs = std::filesystem;
    const fs::path full = fs::path(path).is_absolute() ? fs::path(path)
                                                       : fs::path(file.place.file).parent_path() / path;
    std::string bytes;
    if (!ReadWholeFile(full, bytes)) Fail(file, "cannot open '" + file.text + "'");
    f.bytes.assign(bytes.begin(), bytes.end());
    extra_inputs_.push_back(full.string());
    script_.files.push_back(std::move(f));
  }

  friend class ExpressionReader<Parser>;
  ScriptLexer lexer_;
  Script script_;
  std::vector<std::string> extra_inputs_;

 public:
  const std::vector<std::string>& ExtraInputs() const { return extra_inputs_; }
};

}  // namespace

ParseResult ParseScript(const std::string& path, const std::vector<std::string>& include_dirs) {
  ParseResult result;
  try {
    Parser parser(path, include_dirs);
    result.script = parser.Run();
    result.script.inputs.insert(result.script.inputs.end(), parser.ExtraInputs().begin(),
                                parser.ExtraInputs().end());
  } catch (const ScriptError& e) {
    result.error = e.place.file + ":" + std::to_string(e.place.line) + ": error: " + e.message;
  }
  return result;
}

}  // namespace rc
