; A small program with data EEPROM bytes, user IDs and the configuration word(s) for the
; chip command tests. Built with: gpasm -o 16f688.hex 16f688.asm
        processor 16f688
        include "p16f688.inc"
        __config _INTRC_OSC_NOCLKOUT & _WDT_OFF & _PWRTE_ON & _MCLRE_OFF & _BOREN_OFF & _IESO_OFF & _FCMEN_OFF & _CP_OFF & _CPD_OFF
        include "chip-test-body.inc"
        end
