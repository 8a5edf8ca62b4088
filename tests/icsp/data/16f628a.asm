; A small program with data EEPROM bytes, user IDs and the configuration word(s) for the
; tesvo-cli chip command tests. Built with: gpasm -o 16f628a.hex 16f628a.asm
        processor 16f628a
        __config 0x3FF1
        include "chip-test-body.inc"
        end
