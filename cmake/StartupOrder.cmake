# SPDX-FileCopyrightText: 2026 The Padlark developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a start with a note or two keeps resident of the program itself. The kernel maps the
# program's pages in blocks around each page touched, so the few hundred functions a start runs,
# spread over a megabyte of code, made nearly all of it resident. Linked together at the front
# (their sections listed in startup-order.txt, written by `tools/padlark-dev startup-order`),
# they stay within a third of it. The compiled-in files (sounds, help, catalogues) move behind
# the unwind tables, away from the constants a start reads. Relative relocations are packed:
# their table is read whole at every start.
#
# Include before the targets are made: every source needs a section of its own per function.

option(PADLARK_STARTUP_ORDER "Link the code a start runs together (GCC or clang, GNU ld or lld)" ON)
if(PADLARK_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(PADLARK_STARTUP_ORDER OFF)
endif()

if(PADLARK_STARTUP_ORDER)
  add_compile_options(-ffunction-sections -fdata-sections)
endif()
# For `tools/padlark-dev startup-order`: the sections, but the linker's own order, since a
# profiler names no function outside the usual code section.
option(PADLARK_STARTUP_PROFILE "Link in plain order, to profile which code a start runs" OFF)

# Links `target` with the code of a start together; nothing where the option is off.
function(padlark_startup_order target)
  if(NOT PADLARK_STARTUP_ORDER OR PADLARK_STARTUP_PROFILE)
    return()
  endif()
  set(list ${PROJECT_SOURCE_DIR}/cmake/startup-order.txt)
  set(script ${PROJECT_BINARY_DIR}/startup-order.ld)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(STRINGS ${list} sections REGEX "^\\.text\\.[^ ]+$")
  list(TRANSFORM sections PREPEND "    *(")
  list(TRANSFORM sections APPEND ")")
  list(JOIN sections "\n" rules)
  # The C runtime's start code comes first; it has no section per function.
  # INSERT keeps the linker's own script and adds these output sections to it.
  file(CONFIGURE OUTPUT ${script} @ONLY CONTENT "/* Written from cmake/startup-order.txt. */
SECTIONS
{
  .text.padlark_startup :
  {
    *crt1.o(.text)
    *crtbegin*.o(.text)
${rules}
  }
}
INSERT BEFORE .text;
SECTIONS
{
  .rodata.padlark_resources : { *(.rodata._ZL16qt_resource_data) }
}
INSERT AFTER .eh_frame;
")
  include(CheckLinkerFlag)
  # A linker without scripts (mold, say) links in plain order.
  check_linker_flag(CXX "LINKER:-T,${script}" PADLARK_LINKER_TAKES_SCRIPT)
  if(NOT PADLARK_LINKER_TAKES_SCRIPT)
    message(STATUS "The linker takes no link script: the code of a start is not placed together")
    return()
  endif()
  target_link_options(${target} PRIVATE "LINKER:-T,${script}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})

  check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" PADLARK_HAVE_PACKED_RELOCS)
  if(PADLARK_HAVE_PACKED_RELOCS)
    target_link_options(${target} PRIVATE "LINKER:-z,pack-relative-relocs")
  endif()
endfunction()
