# Shared libraries loaded on first use instead of at start.
#
# FFmpeg, OpenCV and Tesseract bring about 170 shared libraries with them; loading and relocating
# those cost the application most of its start-up, though the first window uses none of them.
# For each such library the build writes a stub for every function it exports whose name matches
# SYMBOLS: the stub jumps through a slot that first points at a resolver, which opens the library
# (dlopen by its soname) on the first call of any of its functions and fills the slot with the
# real address (dlvsym, with the version the build saw), so later calls cost one indirect jump.
# The programs then link the stubs instead of the library, which no longer appears among their
# needed libraries.
#
# Only functions can be reached this way: code that refers to a library's data (its vtables,
# typeinfo or variables) fails to link with an undefined reference, and must reach them through
# functions instead. The stubs are x86-64 assembly; elsewhere the libraries are linked as usual,
# and so they are with VISTREL_EAGER_LINKING (for debuggers and other tools that want every
# library mapped at start) and in any build whose flags ask for sanitizers or coverage, whose
# checks of dynamic types and counters refer to the libraries' data.
#
# The application checks every stubbed library right after its first window
# (VistrelCore/lazy/LibraryCheck.h); the libraries themselves are listed in the README, since `ldd`
# no longer shows them.

option(VISTREL_EAGER_LINKING "Link FFmpeg, OpenCV, Tesseract, PocketSphinx, PulseAudio, espeak-ng, libzip, libsecret and libinput at start instead of on first use" OFF)
string(TOUPPER "${CMAKE_BUILD_TYPE}" _vistrel_build_type)
set(_vistrel_all_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_vistrel_build_type}} ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_SHARED_LINKER_FLAGS}")
if(VISTREL_SANITIZE OR _vistrel_all_flags MATCHES "-fsanitize|--coverage|-fprofile-arcs|-ftest-coverage|-fprofile-instr-generate|-fcoverage-mapping")
    set(_vistrel_checked_build ON)
endif()

set(VISTREL_LAZY_STUB_DIR "${PROJECT_BINARY_DIR}/lazy-libraries")
set(_vistrel_lazy_sources "${PROJECT_SOURCE_DIR}/VistrelCore/lazy/LazyLibrary.cpp" "${PROJECT_SOURCE_DIR}/VistrelCore/lazy/LazyLibrary.h"
                          "${PROJECT_SOURCE_DIR}/VistrelCore/lazy/LibraryCheck.cpp" "${PROJECT_SOURCE_DIR}/VistrelCore/lazy/LibraryCheck.h")
add_library(vistrel_lazy_libraries STATIC ${_vistrel_lazy_sources})
target_include_directories(vistrel_lazy_libraries PUBLIC "${PROJECT_SOURCE_DIR}")
target_link_libraries(vistrel_lazy_libraries PUBLIC ${CMAKE_DL_LIBS} PRIVATE vistrel_warnings)
set_target_properties(vistrel_lazy_libraries PROPERTIES AUTOMOC OFF)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" AND NOT VISTREL_EAGER_LINKING AND NOT _vistrel_checked_build)
    set(VISTREL_LAZY_LIBRARIES_SUPPORTED ON)
    enable_language(ASM)
    target_compile_definitions(vistrel_lazy_libraries PUBLIC VISTREL_LAZY_LIBRARIES)
    message(STATUS "FFmpeg, OpenCV, Tesseract, PocketSphinx, PulseAudio, espeak-ng, libzip, libsecret and libinput open on first use")
else()
    set(VISTREL_LAZY_LIBRARIES_SUPPORTED OFF)
    message(STATUS "FFmpeg, OpenCV, Tesseract, PocketSphinx, PulseAudio, espeak-ng, libzip, libsecret and libinput are linked at start")
endif()

# vistrel_lazy_libraries_add(SYMBOLS <regex> LIBRARIES <full paths of shared libraries>...)
# Whatever links vistrel_lazy_libraries then calls those libraries' functions through stubs.
function(vistrel_lazy_libraries_add)
    cmake_parse_arguments(PARSE_ARGV 0 LAZY "" "SYMBOLS" "LIBRARIES")
    if(NOT VISTREL_LAZY_LIBRARIES_SUPPORTED)
        target_link_libraries(vistrel_lazy_libraries PUBLIC ${LAZY_LIBRARIES})
        return()
    endif()
    foreach(library IN LISTS LAZY_LIBRARIES)
        _vistrel_lazy_stubs("${library}" "${LAZY_SYMBOLS}" stub_files)
        target_sources(vistrel_lazy_libraries PRIVATE ${stub_files})
    endforeach()
endfunction()

function(_vistrel_lazy_stubs library symbol_regex out_files)
    execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${library}" OUTPUT_VARIABLE headers
                    RESULT_VARIABLE status)
    string(REGEX MATCH "SONAME +([^\n]+)" soname_line "${headers}")
    if(NOT status EQUAL 0 OR NOT CMAKE_MATCH_1)
        message(FATAL_ERROR "No soname in ${library}")
    endif()
    set(soname "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^lib([^.]*)\\..*$" "\\1" stem "${soname}")
    string(MAKE_C_IDENTIFIER "vistrel_lazy_${stem}" prefix)

    execute_process(COMMAND "${CMAKE_NM}" -D --defined-only "${library}" OUTPUT_VARIABLE listing
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "Cannot list the symbols of ${library}")
    endif()
    # "<address> T name@@VERSION": functions only, and never C++ inline functions (W), which every
    # program and several of the libraries hold copies of; the default version of a name is the
    # one dlsym returns.
    string(REGEX MATCHALL "[0-9a-f]+ T [^\n]+" entries "${listing}")
    # The version is kept with each name: the stubs bind that version (dlvsym), so a library of
    # the same soname whose function changed fails the start-up check instead of being misused.
    set(names "")
    set(versions "")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "^[0-9a-f]+ T ([^@]+).*$" "\\1" name "${entry}")
        if(entry MATCHES "@[^@]" AND NOT entry MATCHES "@@")
            continue()
        endif()
        if(NOT name MATCHES "${symbol_regex}")
            continue()
        endif()
        set(version "-") # none: an empty item would vanish from the list
        if(entry MATCHES "@@([^\n]+)$")
            set(version "${CMAKE_MATCH_1}")
        endif()
        list(APPEND names "${name}")
        list(APPEND versions "${version}")
    endforeach()
    list(LENGTH names count)
    if(count EQUAL 0)
        message(FATAL_ERROR "No functions of ${library} match ${symbol_regex}")
    endif()

    set(code "# Stubs for ${soname}: written by cmake/LazyLibraries.cmake.\n")
    string(APPEND code "    .text\n")
    set(slots "")
    set(name_strings "")
    set(name_table "")
    set(version_strings "")
    set(version_table "")
    set(index 0)
    foreach(name version IN ZIP_LISTS names versions)
        if(version STREQUAL "-")
            set(version "")
        endif()
        string(APPEND code
            "    .p2align 4\n    .globl ${name}\n    .hidden ${name}\n    .type ${name}, @function\n"
            "${name}:\n    jmp *${prefix}_slots+${index}*8(%rip)\n    .size ${name}, .-${name}\n"
            "${prefix}_lazy_${index}:\n    pushq $${index}\n    jmp ${prefix}_bounce\n")
        string(APPEND slots "    .quad ${prefix}_lazy_${index}\n")
        string(APPEND name_strings "${prefix}_name_${index}: .asciz \"${name}\"\n")
        string(APPEND name_table "    .quad ${prefix}_name_${index}\n")
        string(APPEND version_strings "${prefix}_version_${index}: .asciz \"${version}\"\n")
        string(APPEND version_table "    .quad ${prefix}_version_${index}\n")
        math(EXPR index "${index} + 1")
    endforeach()
    # Entered with the slot's index on the stack above the caller's return address: keeps every
    # argument register (and %al, the count of vector arguments of a variadic call), asks the
    # resolver for the address, restores them and jumps there as if called directly. The frame
    # notes let debuggers walk through it.
    string(APPEND code
        "${prefix}_bounce:\n"
        "    .cfi_startproc\n    .cfi_def_cfa_offset 16\n"
        "    pushq %rbp\n    .cfi_def_cfa_offset 24\n    .cfi_offset %rbp, -24\n"
        "    movq %rsp, %rbp\n    .cfi_def_cfa_register %rbp\n"
        "    pushq %rdi\n    pushq %rsi\n    pushq %rdx\n    pushq %rcx\n    pushq %r8\n    pushq %r9\n    pushq %rax\n"
        "    subq $128, %rsp\n")
    foreach(register RANGE 7)
        math(EXPR offset "${register} * 16")
        string(APPEND code "    movdqa %xmm${register}, ${offset}(%rsp)\n")
    endforeach()
    string(APPEND code
        "    leaq ${prefix}_library(%rip), %rdi\n    movl 8(%rbp), %esi\n"
        "    call vistrel_resolve_lazy_symbol@PLT\n    movq %rax, %r11\n")
    foreach(register RANGE 7)
        math(EXPR offset "${register} * 16")
        string(APPEND code "    movdqa ${offset}(%rsp), %xmm${register}\n")
    endforeach()
    string(APPEND code
        "    addq $128, %rsp\n"
        "    popq %rax\n    popq %r9\n    popq %r8\n    popq %rcx\n    popq %rdx\n    popq %rsi\n    popq %rdi\n"
        "    popq %rbp\n    .cfi_def_cfa %rsp, 16\n    addq $8, %rsp\n    .cfi_def_cfa_offset 8\n"
        "    jmp *%r11\n    .cfi_endproc\n\n"
        "    .data\n    .p2align 3\n    .globl ${prefix}_slots\n    .hidden ${prefix}_slots\n"
        "${prefix}_slots:\n${slots}\n"
        "    .section .data.rel.ro,\"aw\"\n    .p2align 3\n    .globl ${prefix}_names\n    .hidden ${prefix}_names\n"
        "${prefix}_names:\n${name_table}\n"
        "    .globl ${prefix}_versions\n    .hidden ${prefix}_versions\n"
        "${prefix}_versions:\n${version_table}\n"
        "    .section .rodata.str1.1,\"aMS\",@progbits,1\n${name_strings}${version_strings}\n"
        "    .section .note.GNU-stack,\"\",@progbits\n")

    string(CONCAT table "// The library record of ${soname}'s stubs: written by cmake/LazyLibraries.cmake.\n"
              "#include \"VistrelCore/lazy/LazyLibrary.h\"\n\n"
              "extern \"C\" {\n"
              "extern void* ${prefix}_slots[];\n"
              "extern const char* const ${prefix}_names[];\n"
              "extern const char* const ${prefix}_versions[];\n"
              "__attribute__((visibility(\"hidden\"))) vistrel::LazyLibrary ${prefix}_library{\n"
              "    \"${soname}\", ${prefix}_names, ${prefix}_versions, ${prefix}_slots, ${count}, {}, nullptr, {}, {}, {}};\n"
              "// Listed for the start-up check of every library (VistrelCore/lazy/LibraryCheck.cpp).\n"
              "__attribute__((used, section(\"vistrel_lazy_libraries\"))) vistrel::LazyLibrary* ${prefix}_listed =\n"
              "    &${prefix}_library;\n"
              "}\n")

    file(MAKE_DIRECTORY "${VISTREL_LAZY_STUB_DIR}")
    set(stub_file "${VISTREL_LAZY_STUB_DIR}/${stem}.S")
    set(table_file "${VISTREL_LAZY_STUB_DIR}/${stem}.cpp")
    _vistrel_write_if_changed("${stub_file}" "${code}")
    _vistrel_write_if_changed("${table_file}" "${table}")
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${library}")
    set(${out_files} "${stub_file}" "${table_file}" PARENT_SCOPE)
endfunction()

# Written only when changed, so a new configure does not rebuild the stubs.
function(_vistrel_write_if_changed file content)
    if(EXISTS "${file}")
        file(READ "${file}" existing)
        if(existing STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE "${file}" "${content}")
endfunction()
