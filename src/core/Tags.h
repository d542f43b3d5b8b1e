/*
 * Holds one program-wide copy of each tag text, because inline static members are shared between
 * source files; std::string equality is case-sensitive, so spelling counts.
 */
#pragma once
// Tag texts that contact and ray-cast tests compare against.

#include <string>

class Tags {
public:
    Tags() = delete;

    static inline const std::string player = "Player";
    static inline const std::string devider = "Devider";
    static inline const std::string tools = "Tools";
    static inline const std::string Hair = "Hair";
    static inline const std::string Beard = "Beard";
    static inline const std::string Scratch = "Scratch";
    static inline const std::string Foam = "Foam";
};
