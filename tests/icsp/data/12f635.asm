; A small program with data EEPROM bytes, user IDs and the configuration word(s) for the
; chip command tests. Built with: gpasm -o 12f635.hex 12f635.asm
        processor 12f635
        include "p12f635.inc"
        __config _INTRC_OSC_NOCLKOUT & _WDT_OFF & _PWRTE_ON & _MCLRE_OFF & _BOREN_OFF & _IESO_OFF & _FCMEN_OFF & _CP_OFF & _CPD_OFF & _WURE_OFF
        include "chip-test-body.inc"
        end
