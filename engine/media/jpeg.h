// jpeg: JPEG pictures through libjpeg-turbo, in the texture loaders' format: a new[]'d
// width*height*4 block of R, G, B, A (A = 255) with the rows stored bottom-up.
//
// Baseline and progressive files in grey, YCbCr/RGB and CMYK/YCCK (Adobe's inverted CMYK).
// libjpeg's fatal errors come back here instead of ending the program: a corrupt file logs one
// "JPEG - ..." line and gives nullptr. Data that ends early decodes with grey filling (libjpeg's
// warning is logged). Limits: the same pixel caps as PNG, at most 500 progressive scans, files up
// to 256 MB. Depends on: libjpeg-turbo, file, log, app (format registry), png (caps).
#pragma once
#include <cstdint>
#include <string>

// Reads and decodes a JPEG file; nullptr (and one log line) on failure. Free with delete[].
uint8_t* jpeg_loadfromfile(const std::string& filename, uint16_t& width, uint16_t& height);
// Decodes a JPEG held in memory; nullptr (and one log line) on failure. Free with delete[].
uint8_t* jpeg_loadfrommemory(const uint8_t* data, uint32_t size, uint16_t& width, uint16_t& height);
// The log line of the last failed decode, empty after a successful one.
const std::string& jpeg_lasterror();
// Lowers (or restores, with 0) the pixel cap; the fuzz target keeps its inputs quick with it.
void jpeg_setmaxpixels(uint32_t pixels);
// Registers the "JPG" and "JPEG" formats with the engine's texture loader.
void jpeg_register();
