# Shared libraries loaded on first use instead of at start.
#
# FFmpeg, OpenCV and Tesseract bring about 170 shared libraries with them; loading and relocating
# those cost the application most of its start-up, though the first window uses none of them.
# For each such library the build writes a stub for every function it exports whose name matches
# SYMBOLS: the stub jumps through a slot that first points at a resolver, which opens the library
# (dlopen by its soname) on the first call of any of its functions and fills the slot with the
# real address (dlsym), so later calls cost one indirect jump. The programs then link the stubs
# instead of the library, which no longer appears among their needed libraries.
#
# Only functions can be reached this way: code that refers to a library's data (its vtables,
# typeinfo or variables) fails to link with an undefined reference, and must reach them through
# functions instead. The stubs are x86-64 assembly; elsewhere the libraries are linked as usual.

set(VISTREL_LAZY_STUB_DIR "${PROJECT_BINARY_DIR}/lazy-libraries")

if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    set(VISTREL_LAZY_LIBRARIES_SUPPORTED ON)
    enable_language(ASM)
    add_library(vistrel_lazy_libraries STATIC "${PROJECT_SOURCE_DIR}/Render/lazy/LazyLibrary.cpp"
                                               "${PROJECT_SOURCE_DIR}/Render/lazy/LazyLibrary.h")
    target_include_directories(vistrel_lazy_libraries PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(vistrel_lazy_libraries PUBLIC ${CMAKE_DL_LIBS} PRIVATE vistrel_warnings)
    set_target_properties(vistrel_lazy_libraries PROPERTIES AUTOMOC OFF)
    target_compile_definitions(vistrel_lazy_libraries PUBLIC VISTREL_LAZY_LIBRARIES)
else()
    set(VISTREL_LAZY_LIBRARIES_SUPPORTED OFF)
    add_library(vistrel_lazy_libraries INTERFACE)
endif()

# vistrel_lazy_libraries_add(SYMBOLS <regex> LIBRARIES <full paths of shared libraries>...)
# Whatever links vistrel_lazy_libraries then calls those libraries' functions through stubs.
function(vistrel_lazy_libraries_add)
    cmake_parse_arguments(PARSE_ARGV 0 LAZY "" "SYMBOLS" "LIBRARIES")
    if(NOT VISTREL_LAZY_LIBRARIES_SUPPORTED)
        target_link_libraries(vistrel_lazy_libraries INTERFACE ${LAZY_LIBRARIES})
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
    set(names "")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "^[0-9a-f]+ T ([^@]+).*$" "\\1" name "${entry}")
        if(entry MATCHES "@[^@]" AND NOT entry MATCHES "@@")
            continue()
        endif()
        if(name MATCHES "${symbol_regex}")
            list(APPEND names "${name}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
    list(LENGTH names count)
    if(count EQUAL 0)
        message(FATAL_ERROR "No functions of ${library} match ${symbol_regex}")
    endif()

    set(code "# Stubs for ${soname}: written by cmake/LazyLibraries.cmake.\n")
    string(APPEND code "    .text\n")
    set(slots "")
    set(name_strings "")
    set(name_table "")
    set(index 0)
    foreach(name IN LISTS names)
        string(APPEND code
            "    .p2align 4\n    .globl ${name}\n    .hidden ${name}\n    .type ${name}, @function\n"
            "${name}:\n    jmp *${prefix}_slots+${index}*8(%rip)\n    .size ${name}, .-${name}\n"
            "${prefix}_lazy_${index}:\n    pushq $${index}\n    jmp ${prefix}_bounce\n")
        string(APPEND slots "    .quad ${prefix}_lazy_${index}\n")
        string(APPEND name_strings "${prefix}_name_${index}: .asciz \"${name}\"\n")
        string(APPEND name_table "    .quad ${prefix}_name_${index}\n")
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
        "    .section .rodata.str1.1,\"aMS\",@progbits,1\n${name_strings}\n"
        "    .section .note.GNU-stack,\"\",@progbits\n")

    string(CONCAT table "// The library record of ${soname}'s stubs: written by cmake/LazyLibraries.cmake.\n"
              "#include \"Render/lazy/LazyLibrary.h\"\n\n"
              "extern \"C\" {\n"
              "extern void* ${prefix}_slots[];\n"
              "extern const char* const ${prefix}_names[];\n"
              "__attribute__((visibility(\"hidden\"))) vistrel::LazyLibrary ${prefix}_library{\n"
              "    \"${soname}\", ${prefix}_names, ${prefix}_slots, ${count}, {}, nullptr};\n"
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
