; A small program with data EEPROM bytes, user IDs and the configuration word(s) for the
; chip command tests. Built with: gpasm -o 12f683.hex 12f683.asm
        processor 12f683
        include "p12f683.inc"
        __config _INTRC_OSC_NOCLKOUT & _WDT_OFF & _PWRTE_ON & _MCLRE_OFF & _BOREN_OFF & _IESO_OFF & _FCMEN_OFF & _CP_OFF & _CPD_OFF
        include "chip-test-body.inc"
        end
