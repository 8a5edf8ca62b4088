; A small program with data EEPROM bytes, user IDs and the configuration word(s) for the
; chip command tests. Built with: gpasm -o 16f676.hex 16f676.asm
        processor 16f676
        include "p16f676.inc"
        __config _INTRC_OSC_NOCLKOUT & _WDT_OFF & _PWRTE_ON & _MCLRE_OFF & _BOREN_OFF & _CP_OFF & _CPD_OFF
; The file carries an OSCCAL word of its own, which the chip must not take.
        org 0x3FF
        retlw 0x80
        include "chip-test-body.inc"
        end
