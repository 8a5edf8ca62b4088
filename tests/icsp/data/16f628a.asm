; A small program with data EEPROM bytes, user IDs and the configuration word(s) for the
; tesvo-cli chip command tests. Built with: gpasm -o 16f628a.hex 16f628a.asm
        processor 16f628a
        __config 0x3FF1
        org 0
start:  movlw 0x55
        movwf 0x20
        incf 0x20, f
        goto start
        org 0x3F
        retlw 0x3C
        org 0x2100
        de 0x01, 0x02, 0x7F, 0xAB
        __idlocs 0x1234
        end
