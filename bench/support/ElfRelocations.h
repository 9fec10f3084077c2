#pragma once

// How many dynamic relocations the loader applies to a shared object or program: the entries of
// its REL/RELA sections, and for a packed table (RELR, `-z pack-relative-relocs`) the relative
// relocations its words stand for. Read from the file's section headers; 0 for what is not a
// 64-bit ELF file.

#include <elf.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#ifndef SHT_RELR
#define SHT_RELR 19
#endif

namespace vistrel::bench {

inline std::size_t countRelrRelocations(const std::vector<std::uint64_t>& words) {
    std::size_t count = 0;
    for (const std::uint64_t word : words) {
        if ((word & 1) == 0) ++count; // an address: one relocation
        else count += std::size_t(__builtin_popcountll(word >> 1)); // a bitmap of the next 63 words
    }
    return count;
}

inline std::size_t dynamicRelocations(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Elf64_Ehdr header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return 0;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return 0;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    file.seekg(std::streamoff(header.e_shoff));
    if (!file.read(reinterpret_cast<char*>(sections.data()), std::streamsize(sections.size() * sizeof(Elf64_Shdr))))
        return 0;
    std::size_t count = 0;
    for (const Elf64_Shdr& section : sections) {
        if (!(section.sh_flags & SHF_ALLOC)) continue; // what the loader maps, not a debug copy
        if (section.sh_type == SHT_RELA && section.sh_entsize) count += section.sh_size / section.sh_entsize;
        else if (section.sh_type == SHT_REL && section.sh_entsize) count += section.sh_size / section.sh_entsize;
        else if (section.sh_type == SHT_RELR) {
            std::vector<std::uint64_t> words(section.sh_size / sizeof(std::uint64_t));
            file.seekg(std::streamoff(section.sh_offset));
            if (file.read(reinterpret_cast<char*>(words.data()), std::streamsize(words.size() * sizeof(std::uint64_t))))
                count += countRelrRelocations(words);
        }
    }
    return count;
}

} // namespace vistrel::bench
