#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/scratch_directory.h"
#include "tools/resource_compiler/script_model.h"

namespace {

const std::string kFixtures = std::string(RUV_FIXTURES) + "/resources/";

rc::Script ParseGood() {
  const rc::ParseResult result = rc::ParseScript(kFixtures + "sample.rc", {});
  EXPECT_EQ(result.error, "");
  return result.script;
}

TEST(ResourceCompiler, ReadsDialogsWithTheirControlsAndStyles) {
  const rc::Script script = ParseGood();
  ASSERT_EQ(script.dialogs.size(), 2u);
  const rc::DialogDef& d = script.dialogs[0];
  EXPECT_EQ(d.name.name, "SAMPLEDLG");
  EXPECT_EQ(d.caption, "Sample");
  EXPECT_EQ(d.font_size, 8);
  EXPECT_EQ(d.font_face, "MS Sans Serif");
  EXPECT_EQ(d.cx, 180);
  // DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, and DS_SETFONT for the FONT line.
  EXPECT_EQ(d.style, 0x80C800C0u);
  ASSERT_EQ(d.controls.size(), 8u);

  struct Case {
    const char* class_name;
    long id;
    long x, y, cx, cy;
    std::uint32_t style;
  };
  const Case cases[] = {
      {"Static", -1, 6, 8, 30, 8, 0x50020000u},      // LTEXT: child, visible, group
      {"Edit", 101, 40, 6, 80, 12, 0x50810080u},     // border, tab stop, ES_AUTOHSCROLL
      {"Edit", 102, 40, 22, 30, 12, 0x50010002u},    // NOT WS_BORDER removes the default
      {"ListBox", 103, 6, 40, 100, 50, 0x50A10003u}, // LBS_NOTIFY default plus LBS_SORT
      {"Button", 104, 120, 40, 50, 10, 0x50010003u},
      {"CcShade", 105, 120, 52, 50, 10, 0x50000001u},
      {"Button", 1, 124, 6, 50, 14, 0x50010001u},
      {"Button", 2, 124, 22, 50, 14, 0x50010000u},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const rc::ControlDef& c = d.controls[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(c.class_name, cases[i].class_name);
    EXPECT_EQ(c.id, cases[i].id);
    EXPECT_EQ(c.x, cases[i].x);
    EXPECT_EQ(c.y, cases[i].y);
    EXPECT_EQ(c.cx, cases[i].cx);
    EXPECT_EQ(c.cy, cases[i].cy);
    EXPECT_EQ(c.style, cases[i].style);
  }
  EXPECT_EQ(d.controls[5].ex_style, 0x200u);
  EXPECT_EQ(d.controls[0].text, "&Name:");

  const rc::DialogDef& n = script.dialogs[1];
  EXPECT_TRUE(n.name.numeric);
  EXPECT_EQ(n.name.id, 300);
  EXPECT_EQ(n.caption, "Numbered \"quoted\"");
  EXPECT_EQ(n.font_weight, 700);
  EXPECT_EQ(n.menu.id, 400);
  // No STYLE: popup, border and system menu, with the caption's bits.
  EXPECT_EQ(n.style, 0x80C80040u);
}

TEST(ResourceCompiler, FlattensMenusWithEndMarksAndFlags) {
  const rc::Script script = ParseGood();
  ASSERT_EQ(script.menus.size(), 1u);
  struct Case {
    std::uint32_t flags;
    long id;
    const char* text;
  };
  const Case cases[] = {
      {0x0010u, 0, "&File"},
      {0x0000u, 24331, "&Open...\tCtrl+O"},
      {0x0001u, 24332, "&Save"},
      {0x0800u, 0, ""},
      {0x0080u, 24310, "E&xit"},
      {0x4090u, 0, "&Help"},
      {0x0088u, 24346, "&About..."},
  };
  const auto& items = script.menus[0].items;
  ASSERT_EQ(items.size(), std::size(cases));
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].flags, cases[i].flags);
    EXPECT_EQ(items[i].id, cases[i].id);
    EXPECT_EQ(items[i].text, cases[i].text);
  }
}

TEST(ResourceCompiler, ReadsAcceleratorsStringsAndFiles) {
  const rc::Script script = ParseGood();
  ASSERT_EQ(script.accelerators.size(), 1u);
  const auto& e = script.accelerators[0].entries;
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].key, 15);  // ^O is the control character
  EXPECT_EQ(e[0].flags, 0);
  EXPECT_EQ(e[1].key, 'S');
  EXPECT_EQ(e[1].flags, 0x01 | 0x08);
  EXPECT_EQ(e[2].key, 0x70);
  EXPECT_EQ(e[3].flags, 0x01 | 0x10 | 0x02);

  ASSERT_EQ(script.strings.size(), 2u);
  EXPECT_EQ(script.strings[0].text, "Hello, world");
  EXPECT_EQ(script.strings[1].text, "Tab\there\nand \"quotes\" \\ A");

  ASSERT_EQ(script.files.size(), 1u);
  EXPECT_EQ(script.files[0].name.id, 500);
  ASSERT_GE(script.files[0].bytes.size(), 2u);
  EXPECT_EQ(script.files[0].bytes[0], 'B');
  // The header, the bitmap and the script are all inputs of the build step.
  EXPECT_EQ(script.inputs.size(), 3u);
}

TEST(ResourceCompiler, MalformedScriptsNameFileAndLine) {
  struct Case {
    const char* file;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"missing_comma.rc", 4, "',' expected after the control's text"},
      {"unknown_style.rc", 3, "unknown name 'WS_CAPTON'"},
      {"unterminated_string.rc", 4, "unterminated string"},
      {"missing_end.rc", 5, "END expected before end of file"},
      {"unknown_type.rc", 3, "unknown resource type 'RCDATA'"},
      {"duplicate_dialog.rc", 5, "duplicate dialog A (first at line 1)"},
      {"missing_bitmap.rc", 3, "cannot open 'no_such.bmp'"},
      {"missing_include.rc", 1, "cannot find include file 'no_such_ids.h'"},
      {"empty_menu.rc", 3, "empty menu"},
      {"unknown_control.rc", 3, "unknown control statement 'BUTTON'"},
      {"duplicate_string.rc", 4, "duplicate string 7 (first at line 3)"},
      {"unterminated_if.rc", 1, "#if without #endif"},
      {"long_accelerator.rc", 3, "an accelerator key is one character"},
  };
  for (const Case& c : cases) {
    const std::string path = kFixtures + "bad/" + c.file;
    const rc::ParseResult result = rc::ParseScript(path, {});
    const std::string prefix = path + ":" + std::to_string(c.line) + ": error: ";
    EXPECT_EQ(result.error.substr(0, prefix.size()), prefix) << result.error;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
  }
}

// Scripts that once crashed the compiler (found by fuzzing): each is refused
// with the place and the reason, like any other fault of a script.
TEST(ResourceCompiler, HostileScriptsAreFaultsOfTheScriptNotCrashes) {
  const ScratchDirectory scratch;
  const std::string longName(256, 'a');
  struct Case {
    std::string text;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"r CURSOR\"\"\n", 1, "cannot open ''"},
      {"1 BITMAP \".\"\n", 1, "cannot open '.'"},
      {"#include \"" + longName + "\"\n", 1, "cannot find include file 'aaaa"},
      {"#include \".\"\n", 1, "cannot find include file '.'"},
      {"#if 0x8000000000000000/-1\n#endif\n", 1, "number '0x8000000000000000' is too large"},
      {"#if 99999999999999999999\n#endif\n", 1, "too large"},
      {"\n#if (-9223372036854775807 - 1) / -1\n#endif\n", 2, "integer overflow in expression"},
      {"#if 9223372036854775807 + 1\n#endif\n", 1, "integer overflow"},
      {"#if -9223372036854775807 - 2\n#endif\n", 1, "integer overflow"},
      {"#if 4294967296 * 4294967296\n#endif\n", 1, "integer overflow"},
      {"#if -(-9223372036854775807 - 1)\n#endif\n", 1, "integer overflow"},
      {"#if 1 / 0\n#endif\n", 1, "division by zero"},
      {"STRINGTABLE\nBEGIN\n1, \"\\777\"\nEND\n", 3, "octal escape out of range"},
      {"#define BIG 0x7FFFFFFFFFFFFFFF\n\n1 DIALOG 0, 0, BIG + BIG, 10\nBEGIN\nEND\n", 3,
       "integer overflow"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string path = scratch / ("hostile" + std::to_string(++n) + ".rc");
    std::ofstream(path) << c.text;
    const rc::ParseResult result = rc::ParseScript(path, {});
    const std::string prefix = path + ":" + std::to_string(c.line) + ": error: ";
    EXPECT_EQ(result.error.substr(0, prefix.size()), prefix) << c.text << result.error;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << c.text << result.error;
  }
}

TEST(ResourceCompiler, ToolFailsTheBuildStepOnABadScript) {
  const std::string out = "bad_script_output.cpp";
  std::remove(out.c_str());
  const std::string command = std::string(RUV_RESOURCE_COMPILER) + " -o " + out + " " + kFixtures +
                              "bad/missing_comma.rc 2> tool_errors.txt";
  EXPECT_NE(std::system(command.c_str()), 0);
  std::ifstream errors("tool_errors.txt");
  std::stringstream text;
  text << errors.rdbuf();
  EXPECT_NE(text.str().find("missing_comma.rc:4: error:"), std::string::npos) << text.str();
  EXPECT_FALSE(std::ifstream(out).good()) << "no output is left for the build to take";
}

}  // namespace
