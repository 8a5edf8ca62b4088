; A small program with data EEPROM bytes, user IDs and the configuration word(s) for the
; tesvo-cli chip command tests. Built with: gpasm -o 16f88.hex 16f88.asm
        processor 16f88
        __config 0x2007, 0x3FF1
        __config 0x2008, 0x3FFC
        include "chip-test-body.inc"
        end
